# The libraries we build on. Their Debian packages are listed in packages.txt.

find_package(PkgConfig REQUIRED)
find_package(box2d REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)

pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET sdl2 SDL2_image glesv2 pangocairo openal sndfile libcurl libpng zlib
                  libavformat libavcodec libswscale libavutil)
pkg_check_modules(STORAGE REQUIRED IMPORTED_TARGET libcrypto libzip)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(CLIPPING REQUIRED IMPORTED_TARGET polyclipping)
