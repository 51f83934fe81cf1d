#include "core/Settings.h"

#include "core/Game.h"
#include "core/FileAccess.h"
#include "core/Numbers.h"
#include "core/RecordFile.h"

#include <QStringDecoder>
#include <QStringList>

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace kestrov {

namespace {

// ---- Profile file lines -------------------------------------------------------
//
// The file is kept as bytes, line by line: a line the game does not change
// is written back exactly as it was read, whatever its encoding or line end.
// Its text is read as UTF-8 when the file is valid UTF-8 beyond plain ASCII,
// and otherwise in the Windows code page of the profile files (Windows-1252,
// as the saved game's strings); a changed line is written the same way.

// Settings files are a few hundred bytes; anything past this is not one.
constexpr qint64 MaxProfileBytes = 1024 * 1024;

enum class ProfileEncoding { Ascii, Utf8, Ansi };

struct ProfileText {
    QList<QByteArray> lines; // without their "\n"; a "\r" before it stays
    QByteArray bom;          // a UTF-8 byte-order mark the file began with
    bool crlf = false;       // lines end in "\r\n"
    ProfileEncoding encoding = ProfileEncoding::Ascii;
    bool unreadable = false; // a file is there but cannot be read
};

ProfileEncoding EncodingOf(const QByteArray& bytes)
{
    bool ascii = true;
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii)
        return ProfileEncoding::Ascii;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8.decode(bytes);
    return utf8.hasError() ? ProfileEncoding::Ansi : ProfileEncoding::Utf8;
}

ProfileText ReadProfileLines(const QString& path)
{
    ProfileText text;
    const FileRead read = ReadRegularFile(path, MaxProfileBytes);
    if (!read.bytes) {
        text.unreadable = read.unreadable;
        return text;
    }
    QByteArray all = *read.bytes;
    if (all.startsWith("\xEF\xBB\xBF")) {
        text.bom = all.left(3);
        all.remove(0, 3);
    }
    text.encoding = text.bom.isEmpty() ? EncodingOf(all) : ProfileEncoding::Utf8;
    text.crlf = all.contains("\r\n");
    text.lines = all.split('\n');
    if (!text.lines.isEmpty() && text.lines.last().isEmpty())
        text.lines.removeLast(); // after the final line break
    return text;
}

QString DecodeLine(const ProfileText& text, QByteArrayView line)
{
    if (line.endsWith('\r'))
        line.chop(1);
    if (text.encoding == ProfileEncoding::Utf8)
        return QString::fromUtf8(line);
    return DecodeAnsi(line.data(), static_cast<int>(line.size()));
}

QStringList DecodedLines(const ProfileText& text)
{
    QStringList lines;
    lines.reserve(text.lines.size());
    for (const QByteArray& line : text.lines)
        lines << DecodeLine(text, line);
    return lines;
}

QByteArray EncodeLine(ProfileText& text, const QString& line)
{
    // A file of plain ASCII takes the Windows code page unless the new text
    // needs more; from then on it is UTF-8.
    if (text.encoding == ProfileEncoding::Ascii && !IsAnsiText(line))
        text.encoding = ProfileEncoding::Utf8;
    QByteArray bytes = text.encoding == ProfileEncoding::Utf8 ? line.toUtf8() : EncodeAnsi(line);
    if (text.crlf)
        bytes += '\r';
    return bytes;
}

QString Stripped(const QString& s)
{
    return s.trimmed();
}

// The section a line opens, or nothing when it is no section line.
std::optional<QString> SectionOf(const QString& line)
{
    const QString t = Stripped(line);
    if (!t.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const auto close = t.indexOf(QLatin1Char(']'));
    if (close < 0)
        return std::nullopt;
    return Stripped(t.mid(1, close - 1));
}

bool SameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The key a line sets, or nothing for blank, comment and section lines.
std::optional<QString> KeyOf(const QString& line)
{
    const QString t = Stripped(line);
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const auto eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return std::nullopt;
    return Stripped(line.left(eq));
}

// Lines [begin, end) of the section, or begin = -1 when it is missing.
std::pair<int, int> FindSection(const QStringList& lines, const QString& section)
{
    int begin = -1;
    for (int i = 0; i < lines.size(); ++i) {
        const auto name = SectionOf(lines[i]);
        if (!name)
            continue;
        if (begin >= 0)
            return {begin, i};
        if (SameName(*name, section))
            begin = i + 1;
    }
    return {begin, static_cast<int>(lines.size())};
}

// ---- Value forms ---------------------------------------------------------------

// The number a text begins with, as Val reads it: 0 for a text that does not
// begin with one (letters only); none when its size is not finite.
std::optional<double> LeadingNumber(const QString& text)
{
    std::string s;
    for (QChar c : text) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            continue;
        if (c.unicode() > 127)
            break;
        s += static_cast<char>(c.unicode());
    }
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t digits = 0;
    std::size_t start = i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) { ++i; ++digits; }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) { ++i; ++digits; }
    }
    if (digits == 0)
        return 0.0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        std::size_t expDigits = 0;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) { ++j; ++expDigits; }
        if (expDigits > 0) {
            std::string num = s.substr(start, j - start);
            for (char& c : num)
                if (c == 'd' || c == 'D') c = 'e';
            double magnitude = 0;
            const auto r = std::from_chars(num.data(), num.data() + num.size(), magnitude);
            if (r.ec == std::errc::result_out_of_range || !std::isfinite(magnitude))
                return std::nullopt;
        }
    }
    return Val(text);
}

template <class Int>
std::optional<Int> RoundedValue(const QString& text)
{
    const QString trimmed = Trim(text);
    if (trimmed.isEmpty())
        return std::nullopt;
    const auto number = LeadingNumber(trimmed);
    if (!number)
        return std::nullopt;
    const double rounded = RoundHalfEven(*number);
    if (rounded < static_cast<double>(std::numeric_limits<Int>::min())
        || rounded > static_cast<double>(std::numeric_limits<Int>::max()))
        return std::nullopt;
    return static_cast<Int>(rounded);
}

} // namespace

// ---- Profile files --------------------------------------------------------------

QString ReadProfileString(const QString& path, const QString& section, const QString& key)
{
    const QStringList lines = DecodedLines(ReadProfileLines(path));
    const auto [begin, end] = FindSection(lines, section);
    if (begin < 0)
        return {};
    for (int i = begin; i < end; ++i) {
        const auto name = KeyOf(lines[i]);
        if (name && SameName(*name, key))
            return lines[i].mid(lines[i].indexOf(QLatin1Char('=')) + 1);
    }
    return {};
}

bool WriteProfileString(const QString& path, const QString& section, const QString& key, const QString& value)
{
    QString clean = value;
    clean.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));

    ProfileText text = ReadProfileLines(path);
    if (text.unreadable)
        return false; // never replace a file we cannot read by one holding a single key
    const QStringList lines = DecodedLines(text);
    const auto [begin, end] = FindSection(lines, section);
    const QByteArray entry = EncodeLine(text, key + QLatin1Char('=') + clean);
    if (begin < 0) {
        text.lines << EncodeLine(text, QLatin1Char('[') + section + QLatin1Char(']')) << entry;
    } else {
        int found = -1;
        int lastEntry = begin - 1;
        for (int i = begin; i < end; ++i) {
            if (!Stripped(lines[i]).isEmpty())
                lastEntry = i;
            const auto name = KeyOf(lines[i]);
            if (found < 0 && name && SameName(*name, key))
                found = i;
        }
        if (found >= 0)
            text.lines[found] = entry;
        else
            text.lines.insert(lastEntry + 1, entry);
    }

    QByteArray bytes = text.bom;
    for (const QByteArray& line : text.lines)
        bytes += line + '\n';
    return ReplaceFile(path, bytes).isEmpty();
}

// ---- The game's settings file ------------------------------------------------------

QString SettingsPath(const Game& g)
{
    return g.AppFolder + SettingsFileName;
}

QString ReadSetting(const Game& g, const QString& key)
{
    if (g.AppFolder.isEmpty())
        return {};
    return ReadProfileString(SettingsPath(g), SettingsSection, key);
}

bool WriteSetting(const Game& g, const QString& key, const QString& text)
{
    if (g.AppFolder.isEmpty())
        return false;
    return WriteProfileString(SettingsPath(g), SettingsSection, key, text);
}

std::optional<std::int16_t> CheckBoxValue(const QString& text)
{
    const auto v = RoundedValue<std::int16_t>(text);
    if (!v || *v < 0 || *v > 2)
        return std::nullopt;
    return v;
}

std::optional<std::int32_t> LongValue(const QString& text)
{
    return RoundedValue<std::int32_t>(text);
}

std::optional<std::int16_t> ReadCheckSetting(const Game& g, const QString& key)
{
    return CheckBoxValue(ReadSetting(g, key));
}

QString TrimmedCheckText(std::int16_t value)
{
    return Trim(Str(value));
}

// ---- Options ------------------------------------------------------------------------

int RemoveStaleSettingsFiles(const Game& g)
{
    return RemoveTemporaryFiles(g.AppFolder, [](const QString& finalName) { return finalName == SettingsFileName; });
}

void LoadOptions(Game& g)
{
    RemoveStaleSettingsFiles(g);
    EnsureConfigLoaded(g);
    if (const auto sfx = ReadCheckSetting(g, SettingKey::SoundFx)) {
        g.options.SoundFxPreference = *sfx;
        if (g.SoundState != -1)
            g.options.SoundEffects = *sfx;
    }
    if (const auto wsize = ReadCheckSetting(g, SettingKey::Wsize))
        SetLowResBox(g, *wsize);
    g.options.OptionsRead = true;
}

void SaveOptions(Game& g)
{
    if (!g.options.OptionsRead)
        return;
    const std::int16_t sfx = g.SoundState == -1 ? g.options.SoundFxPreference : g.options.SoundEffects;
    WriteSetting(g, SettingKey::SoundFx, TrimmedCheckText(sfx));
    WriteSetting(g, SettingKey::Wsize, TrimmedCheckText(g.options.LowRes));
}

// ---- The options dialog -----------------------------------------------------------------

void EnsureConfigLoaded(Game& g)
{
    if (g.options.ConfigLoaded)
        return;
    g.options.ConfigLoaded = true;
    ConfigActivate(g);
}

void ConfigActivate(Game& g)
{
    if (g.ScreenTooSmall == True16) {
        SetLowResBox(g, 1);
        g.options.LowResEnabled = false;
    }
}

void SetLowResBox(Game& g, std::int16_t value)
{
    if (g.options.LowRes == value)
        return;
    g.options.LowRes = value;
    ChkWsizeClick(g);
}

void ChkWsizeClick(Game& g)
{
    if (g.options.LowRes == 1) {
        g.LowResMode = 1;
        OptDrawClick(g, g.ScreenTooSmall == True16 ? 0 : 1);
        g.options.DrawOptionsEnabled = false;
    } else {
        g.LowResMode = 0;
        g.options.DrawOptionsEnabled = true;
    }
}

void OptDrawClick(Game& g, int index)
{
    g.options.DrawOption = index == 0 ? 0 : 1;
    g.DrawSolid = ToBool16(index == 0);
}

} // namespace kestrov
