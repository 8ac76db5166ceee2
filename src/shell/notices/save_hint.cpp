/*
 * Holds the notice for a failed save in each language and hands it out as one table. The texts are
 * constants, and choosing the right one is left to whoever receives the table.
 */
#include "shell/notices/notices.h"

namespace dz {
namespace {

// Texts that serve several codes are named once, so that a correction reaches all of them: EN
// stands in five rows, and PT_BR also serves pt_pt.
constexpr std::string_view EN = "The data save failed,please try again";
constexpr std::string_view FR = "L'enregistrement des données a échoué. Veuillez réessayer.";
constexpr std::string_view ES = "No se han podido guardar los datos. Inténtalo de nuevo.";
constexpr std::string_view PT_BR = "Não foi possível salvar os dados. Tente novamente.";
constexpr std::string_view AR = "تعذّر حفظ البيانات، يُرجى المحاولة مرة أخرى.";

// Codes are in lower case with an underscore, and the rows are in alphabetical order. Some
// languages appear only with a region, such as de_de and nl_nl, and Chinese is split by script. A
// new regional code needs its own row, even when its text is shared.
constexpr Translation TEXTS[] = {
    {"ar", AR},
    {"ar_sa", AR},
    {"ca", "No s'han pogut desar les dades. Torna-ho a provar."},
    {"cs", "Data se nepodařilo uložit. Zkuste to prosím znovu."},
    {"da", "Dataene kunne ikke gemmes. Prøv igen."},
    {"de_de", "Die Daten konnten nicht gespeichert werden. Bitte versuche es erneut."},
    {"el", "Η αποθήκευση των δεδομένων απέτυχε. Δοκιμάστε ξανά."},
    {"en", EN},
    {"en_au", EN},
    {"en_ca", EN},
    {"en_gb", EN},
    {"en_us", EN},
    {"es", ES},
    {"es_es", ES},
    {"es_mx", ES},
    {"fi", "Tietojen tallennus epäonnistui. Yritä uudelleen."},
    {"fr", FR},
    {"fr_ca", FR},
    {"fr_fr", FR},
    {"he", "שמירת הנתונים נכשלה. נא לנסות שוב."},
    {"hi", "डेटा सहेजा नहीं जा सका। कृपया फिर से कोशिश करें।"},
    {"hr", "Spremanje podataka nije uspjelo. Pokušajte ponovno."},
    {"hu", "Az adatok mentése nem sikerült. Próbáld újra."},
    {"id", "Data gagal disimpan. Silakan coba lagi."},
    {"it", "Salvataggio dei dati non riuscito. Riprova."},
    {"ja", "データを保存できませんでした。もう一度お試しください。"},
    {"ko", "데이터를 저장하지 못했습니다. 다시 시도해 주세요."},
    {"ms", "Data gagal disimpan. Sila cuba lagi."},
    {"nl_nl", "Het opslaan van de gegevens is mislukt. Probeer het opnieuw."},
    {"no", "Dataene kunne ikke lagres. Prøv igjen."},
    {"pl", "Nie udało się zapisać danych. Spróbuj ponownie."},
    {"pt_br", PT_BR},
    {"pt_pt", PT_BR},
    {"ro", "Datele nu au putut fi salvate. Încearcă din nou."},
    {"ru", "Не удалось сохранить данные. Попробуйте ещё раз."},
    {"sk", "Údaje sa nepodarilo uložiť. Skúste to znova."},
    {"sv", "Det gick inte att spara. Försök igen."},
    {"th", "บันทึกข้อมูลไม่สำเร็จ โปรดลองอีกครั้ง"},
    {"tr", "Veriler kaydedilemedi. Lütfen tekrar deneyin."},
    {"uk", "Не вдалося зберегти дані. Спробуйте ще раз."},
    {"vi", "Không lưu được dữ liệu. Vui lòng thử lại."},
    {"zh_hans", "数据保存失败,请重试"},
    {"zh_hant", "數據保存失敗,請重試"},
};

}  // namespace

// The table lives as long as the program, so a result that refers to it stays valid.
TextTable saveHint() {
    return TEXTS;
}

}  // namespace dz
