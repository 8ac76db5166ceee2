/*
 * Holds one notice, that the online gallery cannot be reached, in many languages. The rows pair a
 * language code with its text, and `galleryUnreachable` hands out the whole table.
 * `NetworkManager` has it translated once, in its constructor, so the wording is fixed for as long
 * as that manager lives.
 */
#include "screens/online_gallery/unreachable_text.h"

namespace dz {
namespace {

// Texts that serve several codes are named, so that a change reaches all their rows. This one
// stands in five, from `en` to `en_us`.
constexpr std::string_view EN = "The online gallery cannot be reached now";
constexpr std::string_view FR = "La galerie en ligne est inaccessible pour le moment";
constexpr std::string_view ES = "Ahora no se puede acceder a la galería en línea";
constexpr std::string_view AR = "لا يمكن الوصول إلى المعرض على الإنترنت الآن";

// Codes are in lower case with an underscore before the region or script, and the rows follow
// their alphabetical order. German, Dutch and Portuguese have rows with a region only, so there is
// no plain `de`, `nl` or `pt` to match. A language with several regions needs a row for each code,
// even where the text is the same.
constexpr Translation TEXTS[] = {
    {"ar", AR},
    {"ar_sa", AR},
    {"ca", "Ara no es pot accedir a la galeria en línia"},
    {"cs", "Online galerie je teď nedostupná"},
    {"da", "Onlinegalleriet kan ikke nås lige nu"},
    {"de_de", "Die Online-Galerie ist gerade nicht erreichbar"},
    {"el", "Η διαδικτυακή γκαλερί δεν είναι διαθέσιμη αυτή τη στιγμή"},
    {"en", EN},
    {"en_au", EN},
    {"en_ca", EN},
    {"en_gb", EN},
    {"en_us", EN},
    {"es", ES},
    {"es_es", ES},
    {"es_mx", ES},
    {"fi", "Verkkogalleriaan ei saada nyt yhteyttä"},
    {"fr", FR},
    {"fr_ca", FR},
    {"fr_fr", FR},
    {"he", "הגלריה המקוונת אינה זמינה כרגע"},
    {"hi", "ऑनलाइन गैलरी से अभी जुड़ा नहीं जा सकता"},
    {"hr", "Internetska galerija trenutno nije dostupna"},
    {"hu", "Az online galéria most nem érhető el"},
    {"id", "Galeri online tidak dapat diakses saat ini"},
    {"it", "Al momento la galleria online non è raggiungibile"},
    {"ja", "今はオンラインギャラリーに接続できません"},
    {"ko", "지금은 온라인 갤러리에 연결할 수 없습니다"},
    {"ms", "Galeri dalam talian tidak dapat dicapai sekarang"},
    {"nl_nl", "De online galerij is nu niet bereikbaar"},
    {"no", "Nettgalleriet kan ikke nås akkurat nå"},
    {"pl", "Galeria online jest teraz niedostępna"},
    {"pt_br", "Não é possível acessar a galeria on-line agora"},
    {"pt_pt", "Não é possível aceder à galeria online neste momento"},
    {"ro", "Galeria online nu poate fi accesată acum"},
    {"ru", "Онлайн-галерея сейчас недоступна"},
    {"sk", "Online galéria je teraz nedostupná"},
    {"sv", "Onlinegalleriet går inte att nå just nu"},
    {"th", "ขณะนี้ไม่สามารถเข้าถึงแกลเลอรีออนไลน์ได้"},
    {"tr", "Çevrim içi galeriye şu anda ulaşılamıyor"},
    {"uk", "Онлайн-галерея зараз недоступна"},
    {"vi", "Hiện không thể truy cập thư viện trực tuyến"},
    {"zh_hans", "暂时无法连接在线画廊"},
    {"zh_hant", "暫時無法連線至線上畫廊"},
};

}  // namespace

TextTable galleryUnreachable() {
    // The rows have static storage, so the result stays good after the call even if it merely
    // refers to them.
    return TEXTS;
}

}  // namespace dz
