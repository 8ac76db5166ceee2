/*
 * Supplies the low-storage notice from one constant table, keyed by lower-case language codes,
 * some of them with a region or script suffix. Wordings that several codes share are kept once as
 * named constants; the others stand directly in their row. The table is built at compile time, so
 * storageHint only hands it over: it neither picks a language nor shows anything, and
 * storage_status passes its result on to the alert.
 */
#include "shell/notices/notices.h"

namespace dz {
namespace {

// Shared by five rows, en and its four regional variants, so a change of wording here reaches all
// of them. The two adjacent literals are joined into one string, so the blank between them has to
// stand inside the quotes.
constexpr std::string_view EN =
    "There is not enough space on the device,which may cause the app to fail. It is recommended that you free up some "
    "space";
// Three rows point here, fr, fr_ca and fr_fr; Canadian French has no wording of its own.
constexpr std::string_view FR =
    "L'appareil manque d'espace, ce qui peut empêcher l'application de fonctionner. Pensez à en libérer.";
// Serves es, es_es and es_mx alike, so the wording has to suit both Spain and Mexico.
constexpr std::string_view ES =
    "No hay suficiente espacio en el dispositivo y la aplicación podría fallar. Te recomendamos liberar espacio.";
// Used for pt_pt as well as pt_br, so a change made for Brazil also shows in Portugal.
constexpr std::string_view PT_BR =
    "Não há espaço suficiente no dispositivo, o que pode causar falhas no app. Recomendamos liberar algum espaço.";
constexpr std::string_view AR =
    "لا توجد مساحة كافية على الجهاز، وقد يتسبب ذلك في تعطل التطبيق. يُرجى إخلاء بعض المساحة.";

// The codes are in ascending order and none occurs twice, which a new row should keep. A language
// may have only a regional code: German is listed as de_de and Dutch as nl_nl, without a bare de
// or nl, and Chinese is split by script into zh_hans and zh_hant.
constexpr Translation TEXTS[] = {
    {"ar", AR},
    {"ar_sa", AR},
    {"ca", "No hi ha prou espai al dispositiu i l'aplicació podria fallar. Et recomanem que n'alliberis una mica."},
    {"cs", "V zařízení není dost místa, a aplikace proto může selhat. Doporučujeme nějaké místo uvolnit."},
    {"da",
     "Der er ikke nok plads på enheden, og det kan få appen til at fejle. Vi anbefaler, at du frigør noget plads."},
    {"de_de",
     "Auf dem Gerät ist zu wenig Speicher frei, was zu Fehlern in der App führen kann. Bitte gib Speicher frei."},
    {"el", "Δεν υπάρχει αρκετός χώρος στη συσκευή και η εφαρμογή μπορεί να μη λειτουργεί. Ελευθερώστε λίγο χώρο."},
    {"en", EN},
    {"en_au", EN},
    {"en_ca", EN},
    {"en_gb", EN},
    {"en_us", EN},
    {"es", ES},
    {"es_es", ES},
    {"es_mx", ES},
    {"fi", "Laitteessa ei ole tarpeeksi tilaa, joten sovellus ei ehkä toimi. Suosittelemme vapauttamaan tilaa."},
    {"fr", FR},
    {"fr_ca", FR},
    {"fr_fr", FR},
    {"he", "אין מספיק מקום במכשיר, והאפליקציה עלולה שלא לפעול. מומלץ לפנות מקום."},
    {"hi", "डिवाइस में पर्याप्त जगह नहीं है, जिससे ऐप काम करना बंद कर सकता है। कृपया कुछ जगह खाली करें।"},
    {"hr",
     "Na uređaju nema dovoljno prostora pa aplikacija možda neće raditi. Preporučujemo da oslobodite malo prostora."},
    {"hu", "Nincs elég hely az eszközön, ezért az alkalmazás hibásan működhet. Javasoljuk, hogy szabadíts fel helyet."},
    {"id",
     "Ruang di perangkat tidak cukup sehingga aplikasi mungkin gagal berjalan. Sebaiknya kosongkan sebagian ruang."},
    {"it",
     "Lo spazio sul dispositivo non è sufficiente e l'app potrebbe non funzionare. Ti consigliamo di liberarne un "
     "po'."},
    {"ja", "端末の空き容量が不足しているため、アプリが正しく動作しない可能性があります。空き容量を増やしてください。"},
    {"ko", "기기의 저장 공간이 부족하여 앱이 제대로 작동하지 않을 수 있습니다. 저장 공간을 확보해 주세요."},
    {"ms", "Ruang pada peranti tidak mencukupi dan aplikasi mungkin gagal berfungsi. Sila kosongkan sedikit ruang."},
    {"nl_nl",
     "Er is te weinig ruimte op het apparaat, waardoor de app mogelijk niet goed werkt. Maak wat ruimte vrij."},
    {"no", "Det er ikke nok plass på enheten, og appen kan slutte å virke. Vi anbefaler at du frigjør litt plass."},
    {"pl", "Na urządzeniu brakuje miejsca, przez co aplikacja może nie działać. Zalecamy zwolnienie części pamięci."},
    {"pt_br", PT_BR},
    {"pt_pt", PT_BR},
    {"ro",
     "Nu există suficient spațiu pe dispozitiv, iar aplicația poate da erori. Îți recomandăm să eliberezi spațiu."},
    {"ru", "На устройстве недостаточно места, поэтому приложение может работать со сбоями. Советуем освободить место."},
    {"sk", "V zariadení nie je dosť miesta, a preto môže aplikácia zlyhať. Odporúčame uvoľniť nejaké miesto."},
    {"sv",
     "Det finns inte tillräckligt med utrymme på enheten, så appen kan sluta fungera. Frigör gärna lite utrymme."},
    {"th", "พื้นที่ในอุปกรณ์ไม่เพียงพอ ซึ่งอาจทำให้แอปทำงานผิดพลาด โปรดเพิ่มพื้นที่ว่าง"},
    {"tr", "Cihazda yeterli alan yok, bu yüzden uygulama düzgün çalışmayabilir. Biraz yer açmanızı öneririz."},
    {"uk", "На пристрої бракує місця, тому застосунок може працювати зі збоями. Радимо звільнити місце."},
    {"vi", "Thiết bị không đủ dung lượng nên ứng dụng có thể bị lỗi. Bạn nên giải phóng bớt dung lượng."},
    {"zh_hans", "设备上没有足够的空间,可能会导致此应用失败，建议释放一些空间。"},
    {"zh_hant", "設備上沒有足夠的空間,可能會導致此應用失敗，建議釋放一些空間。"},
};

}  // namespace

// The array has static storage duration, so its texts last for the whole run, whatever TextTable
// keeps of them.
TextTable storageHint() {
    return TEXTS;
}

}  // namespace dz
