/*
 * Finds run-time texts by their Dutch wording and fills values into them. A key goes through a
 * linear search of a constant table, the entry found is indexed by the clamped language, and the
 * text is copied into a string of its own. The format functions pass that string on to
 * fill_placeholders, which knows nothing of languages. Where no language is passed in, the lookup
 * reads the current one at the moment of the call.
 */
#include "core/text/text_table.hpp"

#include "core/text/language.hpp"

namespace tellura {

namespace {

// The Dutch column is also the key: rewording it here but not at the callers makes the lookup
// miss, and their Dutch then shows in every language. Each entry needs five texts in index order;
// leaving out the last still compiles and gives an empty text. Values are placed by position, so a
// translation must keep the number and the order of the placeholders.
constexpr LanguageTexts kTable[] = {
    {{"Bezig…", "Working…", "Wird verarbeitet…", "En cours…", "处理中…"}},
    {{"Kies een dag tussen 1 en 31.", "Choose a day between 1 and 31.", "Wähle einen Tag zwischen 1 und 31.",
      "Choisissez un jour entre 1 et 31.", "请选择 1 到 31 之间的某一天。"}},
    {{"Vul een geldig e-mailadres in.", "Enter a valid email address.",
      "Gib eine gültige E-Mail-Adresse ein.", "Saisissez une adresse e-mail valide.",
      "请输入有效的邮箱地址。"}},
    {{"Vul je huidige wachtwoord in ter bevestiging.", "Enter your current password to confirm.",
      "Gib zur Bestätigung dein aktuelles Passwort ein.",
      "Saisissez votre mot de passe actuel pour confirmer.", "请输入当前密码以确认。"}},
    {{"Vul je huidige wachtwoord in.", "Enter your current password.", "Gib dein aktuelles Passwort ein.",
      "Saisissez votre mot de passe actuel.", "请输入您的当前密码。"}},
    {{"Nieuw wachtwoord moet minstens 12 tekens zijn.", "New password must be at least 12 characters.",
      "Neues Passwort muss mindestens 12 Zeichen haben.",
      "Le nouveau mot de passe doit comporter au moins 12 caractères.", "新密码至少需要 12 个字符。"}},
    {{"Bonnetje scannen met AI…", "Scanning receipt with AI…", "Beleg wird mit KI gescannt…",
      "Analyse du reçu par IA…", "正在用 AI 扫描收据…"}},
    {{"Bonnetje opslaan…", "Saving receipt…", "Beleg wird gespeichert…", "Enregistrement du reçu…",
      "正在保存收据…"}},
    {{"Bonnetje opgeslagen.", "Receipt saved.", "Beleg gespeichert.", "Reçu enregistré.", "收据已保存。"}},
    {{"Bonnetje opgeslagen — {} regels herkend.", "Receipt saved — {} lines recognized.",
      "Beleg gespeichert — {} Zeilen erkannt.", "Reçu enregistré — {} lignes reconnues.",
      "收据已保存——识别出 {} 行。"}},
    {{"Upload mislukt: {}", "Upload failed: {}", "Upload fehlgeschlagen: {}", "Échec du téléversement : {}",
      "上传失败：{}"}},
    {{"{} kosten · {} inkomsten", "{} expenses · {} income", "{} Ausgaben · {} Einnahmen",
      "{} dépenses · {} revenus", "{} 笔支出 · {} 笔收入"}},
    {{"Ingelogd als gebruiker #{}", "Logged in as user #{}", "Angemeldet als Benutzer #{}",
      "Connecté en tant qu'utilisateur n°{}", "已登录为用户 #{}"}},
    {{"Transactie verwijderd: {}", "Transaction deleted: {}", "Transaktion gelöscht: {}",
      "Transaction supprimée : {}", "交易已删除：{}"}},
    {{"Transactie bewerkt: {} ({})", "Transaction edited: {} ({})", "Transaktion bearbeitet: {} ({})",
      "Transaction modifiée : {} ({})", "交易已编辑：{}（{}）"}},
    {{"{} accepteerde je uitnodiging", "{} accepted your invitation", "{} hat deine Einladung angenommen",
      "{} a accepté votre invitation", "{} 接受了您的邀请"}},
    {{"Uitnodiging verstuurd naar {}", "Invitation sent to {}", "Einladung gesendet an {}",
      "Invitation envoyée à {}", "邀请已发送至 {}"}},
    {{"Betaling: {}", "Payment: {}", "Zahlung: {}", "Paiement : {}", "付款：{}"}},
    {{"Betaling ({})", "Payment ({})", "Zahlung ({})", "Paiement ({})", "付款（{}）"}},
    {{"Activiteit", "Activity", "Aktivität", "Activité", "动态"}},
    {{"Bewerkrechten", "Edit access", "Bearbeitungsrechte", "Droits de modification", "编辑权限"}},
    {{"Alleen lezen", "Read only", "Nur Lesen", "Lecture seule", "只读"}},
    {{"In afwachting", "Pending", "Ausstehend", "En attente", "待处理"}},
    {{"door {}", "by {}", "von {}", "par {}", "由 {}"}},
    {{"Incasso", "Direct debit", "Lastschrift", "Prélèvement", "自动扣款"}},
    {{"Sparen", "Savings", "Sparen", "Épargne", "储蓄"}},
    {{"Geen omschrijving", "No description", "Keine Beschreibung", "Aucune description", "无描述"}},
};

// Compares byte for byte, so "Bezig..." with three full stops does not find "Bezig…". Of two
// entries with the same Dutch text the first wins. The pointer leads into static data and stays
// valid.
const LanguageTexts* find_entry(std::string_view key)
{
    for (const LanguageTexts& entry : kTable) {
        if (entry[kLanguageDutch] == key) {
            return &entry;
        }
    }
    return nullptr;
}

// Clamping keeps the index inside the array: -1 gives Dutch, 7 gives Chinese. It has to come
// before the cast, which would turn -1 into a huge index.
std::string text_in(const LanguageTexts& texts, std::int32_t language)
{
    return std::string(texts[static_cast<std::size_t>(clamp_language(language))]);
}

} // namespace

std::string tr(std::string_view key)
{
    return tr(key, current_language());
}

std::string tr(std::string_view key, std::int32_t language)
{
    const LanguageTexts* entry = find_entry(key);
    return entry ? text_in(*entry, language) : std::string(key);
}

std::string current_language_text(const LanguageTexts& texts)
{
    return text_in(texts, current_language());
}

std::string fill_placeholders(std::string_view text, std::initializer_list<std::string_view> values)
{
    // Naming the span type selects the other overload; passing `values` itself would call this
    // function again without end.
    return fill_placeholders(text, std::span<const std::string_view>(values.begin(), values.size()));
}

std::string fill_placeholders(std::string_view text, std::span<const std::string_view> values)
{
    constexpr std::string_view placeholder = "{}";
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    // The search runs over `text`, not `out`, which is why inserted values are not filled again.
    // With "{} kosten · {} inkomsten" and the values "3" and "{}", the first round appends "3" and
    // sets pos to 2; the second appends " kosten · " and a literal "{}", and moves pos past the
    // second placeholder.
    for (std::string_view value : values) {
        const std::size_t at = text.find(placeholder, pos);
        if (at == std::string_view::npos) {
            break;
        }
        out.append(text.substr(pos, at - pos));
        out.append(value);
        pos = at + placeholder.size();
    }
    // Copies what follows the last filled placeholder. pos is at most text.size(), where substr
    // gives an empty view instead of throwing.
    out.append(text.substr(pos));
    return out;
}

std::string tr_format1(std::string_view key, std::string_view value)
{
    // A key without an entry is filled as well, since tr() hands back the pattern itself.
    return fill_placeholders(tr(key), {value});
}

std::string tr_format2(std::string_view key, std::string_view first, std::string_view second)
{
    return fill_placeholders(tr(key), {first, second});
}

std::span<const LanguageTexts> text_table()
{
    return kTable;
}

} // namespace tellura
