/*
 * Holds the words of the alerts as constant tables that pair a language code with a text. The
 * arrays are private to this file, and the constants at the end give them to the rest of the
 * program. The exit question and its two answers come in a default and a Simplified Chinese text,
 * while OK and Cancel are listed for many languages.
 */
#include "config/alert_text.h"

namespace dz::alert_text {
namespace {

constexpr Translation EXIT_QUESTION[] = {{"default", "Are you sure you want to exit?"}, {"zh_hans", "确定要退出吗？"}};
constexpr Translation NO_WORD[] = {{"default", "No"}, {"zh_hans", "否"}};
constexpr Translation YES_WORD[] = {{"default", "Yes"}, {"zh_hans", "是"}};

// Has no "default" row: English stands under "en" and its regional codes. Some languages appear
// only with a region, such as "de_de" and "nl_nl". The "ru" word is written in Cyrillic letters,
// so it does not compare equal to the Latin "OK".
constexpr Translation OK_WORD[] = {
    {"ar", "حسنًا"},  {"ar_sa", "حسنًا"},   {"ca", "D'acord"},   {"cs", "OK"},         {"da", "OK"},
    {"de_de", "OK"}, {"el", "OK"},        {"en", "OK"},        {"en_au", "OK"},      {"en_ca", "OK"},
    {"en_gb", "OK"}, {"en_us", "OK"},     {"es", "Aceptar"},   {"es_es", "Aceptar"}, {"es_mx", "Aceptar"},
    {"fi", "OK"},    {"fr", "OK"},        {"fr_ca", "OK"},     {"fr_fr", "OK"},      {"he", "אישור"},
    {"hi", "ठीक है"}, {"hr", "U redu"},    {"hu", "OK"},        {"id", "OK"},         {"it", "OK"},
    {"ja", "OK"},    {"ko", "확인"},      {"ms", "OK"},        {"nl_nl", "OK"},      {"no", "OK"},
    {"pl", "OK"},    {"pt_br", "OK"},     {"pt_pt", "OK"},     {"ro", "OK"},         {"ru", "ОК"},
    {"sk", "OK"},    {"sv", "OK"},        {"th", "ตกลง"},      {"tr", "Tamam"},      {"uk", "OK"},
    {"vi", "OK"},    {"zh_hans", "确定"}, {"zh_hant", "確定"},
};

// Lists the same codes in the same order as OK_WORD, so that both buttons of an alert can be in
// one language. Add or remove a language in both.
constexpr Translation CANCEL_WORD[] = {
    {"ar", "إلغاء"},        {"ar_sa", "إلغاء"},    {"ca", "Cancel·la"},   {"cs", "Zrušit"},       {"da", "Annuller"},
    {"de_de", "Abbrechen"}, {"el", "Ακύρωση"},     {"en", "Cancel"},      {"en_au", "Cancel"},    {"en_ca", "Cancel"},
    {"en_gb", "Cancel"},    {"en_us", "Cancel"},   {"es", "Cancelar"},    {"es_es", "Cancelar"},  {"es_mx", "Cancelar"},
    {"fi", "Peruuta"},      {"fr", "Annuler"},     {"fr_ca", "Annuler"},  {"fr_fr", "Annuler"},   {"he", "ביטול"},
    {"hi", "रद्द करें"},       {"hr", "Odustani"},    {"hu", "Mégse"},       {"id", "Batal"},        {"it", "Annulla"},
    {"ja", "キャンセル"},   {"ko", "취소"},        {"ms", "Batal"},       {"nl_nl", "Annuleren"}, {"no", "Avbryt"},
    {"pl", "Anuluj"},       {"pt_br", "Cancelar"}, {"pt_pt", "Cancelar"}, {"ro", "Anulează"},     {"ru", "Отмена"},
    {"sk", "Zrušiť"},       {"sv", "Avbryt"},      {"th", "ยกเลิก"},       {"tr", "İptal"},        {"uk", "Скасувати"},
    {"vi", "Hủy"},          {"zh_hans", "取消"},   {"zh_hant", "取消"},
};

}  // namespace

const TextTable CONTENT = EXIT_QUESTION;
const TextTable NO = NO_WORD;
const TextTable YES = YES_WORD;
const TextTable OK = OK_WORD;
const TextTable CANCEL = CANCEL_WORD;

}  // namespace dz::alert_text
