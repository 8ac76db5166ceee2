# The build settings. Override any of them when configuring: cmake --preset release -DDOZOMAT_STORE=steam
# They become the values that BuildSettings (src/config/build_settings.h) starts with.

# Store and identity.
set(DOZOMAT_STORE "win32" CACHE STRING "Target store id; one of those in src/config/stores.cpp")
set(DOZOMAT_PAYMENT_TYPE "win32" CACHE STRING "Store-page type; when empty, the target store stands in")
set(DOZOMAT_CHANNEL_ID "desktop" CACHE STRING "Distribution channel id")
set(DOZOMAT_STORE_APP_ID "dozomat" CACHE STRING "The app's id in its store")
set(DOZOMAT_PACKAGE_ID "com.vesu.dozomat" CACHE STRING "Store package id")
set(DOZOMAT_SHARE_ID "dozomat" CACHE STRING "The app's id in policy addresses and share links")
set(DOZOMAT_DEVELOPER_ID "" CACHE STRING "The maker's developer id in the store")

# Addresses: HTTPS, ending with "/". Empty means that there is none.
set(DOZOMAT_SERVICE_URL "" CACHE STRING "Base address of the web service")
set(DOZOMAT_SITE_URL "" CACHE STRING "Address of the maker's web site")
set(DOZOMAT_DEV_SERVER_URL "http://127.0.0.1:8765/" CACHE STRING "The developers' test server, which takes the course set")
set(DOZOMAT_DEV_SET_KEY "dozomat_course" CACHE STRING "The name of the course set on the developers' test server")

# Where parents turn to. Empty means that there is none.
set(DOZOMAT_CONTACT_EMAIL "hello@example.org" CACHE STRING "The maker's e-mail address, as shown to parents")
set(DOZOMAT_STORE_HOST "" CACHE STRING "Host name in the iOS store's links")
set(DOZOMAT_DEVELOPER_PAGE "" CACHE STRING "Full address of the maker's page in the iOS store")
set(DOZOMAT_REVIEW_URL "" CACHE STRING "Full address of the app's review page in the macOS store")

# Keys. Files saved under one save key cannot be read under another.
set(DOZOMAT_SAVE_KEY "gravelup_dozr" CACHE STRING "Key of saved files: 8 lower-case letters, _, 4 letters")
set(DOZOMAT_ARCHIVE_KEY "sandheap4172" CACHE STRING "Key of data.bin: 8 lower-case letters, 4 digits")
set(DOZOMAT_API_KEY "dz7Kq2Vm9Xw4Lr8Tb3Hn6Pc5Fy1Js0G" CACHE STRING "Web service key: 31 letters and digits")
set(DOZOMAT_DIGEST_PREFIX "dzmt" CACHE STRING "4 bytes put before a file's content when it is digested")

# Switches.
option(DOZOMAT_ARCHIVED "Serve pictures and data from data.bin instead of loose files" OFF)
option(DOZOMAT_DEBUG "Developer overlays, debug log lines and shortcuts" OFF)
option(DOZOMAT_TEST_MODE "Developer scenes and marks" OFF)

set(DOZOMAT_SETTINGS_SOURCE "${CMAKE_BINARY_DIR}/generated/build_settings.cpp")
block()
    foreach(switch DOZOMAT_ARCHIVED DOZOMAT_DEBUG DOZOMAT_TEST_MODE)
        if(${switch})
            set(${switch} true)
        else()
            set(${switch} false)
        endif()
    endforeach()
    file(CONFIGURE OUTPUT "${DOZOMAT_SETTINGS_SOURCE}" @ONLY CONTENT [[
// Generated from cmake/settings.cmake.
#include "config/build_settings.h"

dz::BuildSettings::BuildSettings()
    : appstore(R"dz(@DOZOMAT_STORE@)dz"),
      paymentType(R"dz(@DOZOMAT_PAYMENT_TYPE@)dz"),
      channelId(R"dz(@DOZOMAT_CHANNEL_ID@)dz"),
      appstoreAppId(R"dz(@DOZOMAT_STORE_APP_ID@)dz"),
      appId(R"dz(@DOZOMAT_PACKAGE_ID@)dz"),
      shareId(R"dz(@DOZOMAT_SHARE_ID@)dz"),
      developerId(R"dz(@DOZOMAT_DEVELOPER_ID@)dz"),
      serviceUrl(R"dz(@DOZOMAT_SERVICE_URL@)dz"),
      siteUrl(R"dz(@DOZOMAT_SITE_URL@)dz"),
      devServerUrl(R"dz(@DOZOMAT_DEV_SERVER_URL@)dz"),
      devSetKey(R"dz(@DOZOMAT_DEV_SET_KEY@)dz"),
      contactEmail(R"dz(@DOZOMAT_CONTACT_EMAIL@)dz"),
      storeHost(R"dz(@DOZOMAT_STORE_HOST@)dz"),
      developerPage(R"dz(@DOZOMAT_DEVELOPER_PAGE@)dz"),
      reviewUrl(R"dz(@DOZOMAT_REVIEW_URL@)dz"),
      saveKey(R"dz(@DOZOMAT_SAVE_KEY@)dz"),
      archiveKey(R"dz(@DOZOMAT_ARCHIVE_KEY@)dz"),
      apiKey(R"dz(@DOZOMAT_API_KEY@)dz"),
      digestPrefix(R"dz(@DOZOMAT_DIGEST_PREFIX@)dz"),
      isAssetsArchived(@DOZOMAT_ARCHIVED@),
      debug(@DOZOMAT_DEBUG@),
      testMode(@DOZOMAT_TEST_MODE@) {}
]])
endblock()
