// Reading a pasted site: the text's tokens, the angles they make, and the
// positions inside a map's link.
#include "core/sessions/site_paste.h"

#include "base/text_catalogue.h"
#include "base/utf8_text.h"
#include "core/ground/angle_text.h"
#include "core/sessions/main_session.h"
#include "geometry/vector.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <tuple>
#include <vector>

namespace {

// The reason must not be empty: callers such as IsPastedSite and PlacePastedSite tell a refusal
// from a reading by that string alone.
PastedSite Refused(const std::string& reason) {
    return PastedSite{std::nullopt, std::nullopt, reason};
}

std::string WhatToPaste() {
    return TrText("SitePaste",
                  "Нужны широта и долгота (52.1, 29.35 или 52°06'N 29°21'E) или ссылка с карты.");
}

// --- the text's tokens ----------------------------------------------------------------

enum class Kind { Number, Degree, Minute, Second, Sign, Hemisphere, Comma };

// Only the fields that belong to the kind are filled, the rest keep their defaults. The text is
// kept for numbers and hemispheres, because refusals quote them.
struct Token {
    Kind kind = Kind::Comma;
    double value = 0.0;    // a number's value
    bool fraction = false; // a number with a decimal part
    bool negative = false; // a minus sign
    char hemisphere = 0;   // 'N', 'S', 'E' or 'W'
    std::string text;      // as written
    // Set only for minute marks, where Tokens needs it to see whether the next mark touches this
    // one; other tokens leave it at 0.
    std::size_t end = 0;   // where it ends in the text
};

Token TokenOf(Kind kind) {
    Token token;
    token.kind = kind;
    return token;
}

// ASCII digits only. Callers that pass a single byte cast it to unsigned char first, so that a
// UTF-8 byte above 0x7F cannot turn into a huge code point by sign extension.
bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

// Besides the ASCII blanks these are the no-break, narrow no-break and thin spaces, which typeset
// coordinates often have between their parts.
bool IsBlank(char32_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 0xA0 || c == 0x202F || c == 0x2009;
}

bool IsLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= 0x400 && c <= 0x45F);
}

// A word in lower case (Latin and Russian letters), its dots left out.
std::string LowerWord(std::string_view word) {
    // Example: "С.Ш." becomes "сш". Leaving the dots out lets one table entry in HemisphereOf
    // serve the dotted and the plain spelling.
    std::string out;
    for (std::size_t at = 0; at < word.size();) {
        std::size_t length = 0;
        char32_t c = CodePointAt(word, at, length);
        const std::string_view piece = word.substr(at, length);
        at += length;
        if (c == '.')
            continue;
        if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c - 'A' + 'a');
        } else if ((c >= 0x410 && c <= 0x42F) || c == 0x401) {
            // The Russian capitals lie 0x20 below their small letters, except Ё (0x401), whose
            // small letter is 0x451 and needs its own case.
            AppendUtf8(out, c == 0x401 ? 0x451 : c + 0x20);
        } else {
            out += piece;
        }
    }
    return out;
}

// The hemisphere a word names, or 0.
char HemisphereOf(const std::string& word) {
    // The whole word has to match, so entries must be written as LowerWord returns them: lower
    // case and without dots. An entry such as "с.ш." would never be found.
    static const struct {
        const char* word;
        char hemisphere;
    } words[] = {{"n", 'N'}, {"north", 'N'}, {"с", 'N'}, {"сш", 'N'}, {"сев", 'N'},  {"северная", 'N'},
                 {"s", 'S'}, {"south", 'S'}, {"ю", 'S'}, {"юш", 'S'}, {"юж", 'S'},   {"южная", 'S'},
                 {"e", 'E'}, {"east", 'E'},  {"в", 'E'}, {"вд", 'E'}, {"вост", 'E'}, {"восточная", 'E'},
                 {"w", 'W'}, {"west", 'W'},  {"з", 'W'}, {"зд", 'W'}, {"зап", 'W'},  {"западная", 'W'}};
    for (const auto& w : words) {
        if (word == w.word)
            return w.hemisphere;
    }
    return 0;
}

// The second half of a Russian hemisphere written apart ("с. ш.", "в. д.").
bool IsLatitudeOrLongitudeWord(const std::string& word) {
    // Tokens accepts these words only directly after a hemisphere token and adds no token for
    // them; anywhere else they are refused like any unknown word.
    return word == "ш" || word == "д" || word == "шир" || word == "долг";
}

// The text's tokens; a refusal names what is no part of a site.
std::optional<std::vector<Token>> Tokens(std::string_view text, std::string& refusal) {
    std::vector<Token> tokens;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = 0;
        const char32_t c = CodePointAt(text, at, length);
        if (IsBlank(c) || c == '(' || c == ')' || c == '[' || c == ']') {
            at += length;
        } else if (IsDigit(c)) {
            std::size_t end = at;
            while (end < text.size() && IsDigit(static_cast<unsigned char>(text[end])))
                ++end;
            // At most one separator goes into a number. "52,1" is the one number 52.1, and in
            // "52.1,29.35" the comma after the fraction stays outside and becomes a Comma token. A
            // blank after the comma, as in "52, 29", also keeps the numbers apart.
            bool fraction = false;
            // A point or a comma between digits is the decimal separator.
            if (end + 1 < text.size() && (text[end] == '.' || text[end] == ',') &&
                IsDigit(static_cast<unsigned char>(text[end + 1]))) {
                fraction = true;
                ++end;
                while (end < text.size() && IsDigit(static_cast<unsigned char>(text[end])))
                    ++end;
            }
            // The comma is replaced in a copy, because from_chars reads only a point; the token's
            // text below keeps the spelling as pasted for messages.
            std::string number(text.substr(at, end - at));
            std::replace(number.begin(), number.end(), ',', '.');
            Token token = TokenOf(Kind::Number);
            // from_chars, not strtod: the C library's locale may want a comma.
            std::from_chars(number.data(), number.data() + number.size(), token.value);
            token.fraction = fraction;
            token.text = std::string(text.substr(at, end - at));
            tokens.push_back(token);
            at = end;
        } else if (c == ',' || c == ';') {
            tokens.push_back(TokenOf(Kind::Comma));
            at += length;
        } else if (c == '-' || c == '+' || c == 0x2212 || c == 0x2013) {
            Token token = TokenOf(Kind::Sign);
            // Any dash here counts as a minus, also one between two numbers: "52.1-29.35" reads as
            // 52.1 and -29.35, not as a range.
            token.negative = c != '+';
            tokens.push_back(token);
            at += length;
        } else if (c == 0xB0 || c == 0xBA || c == 0x2DA) {
            // The masculine ordinal sign (0xBA) and the ring above (0x2DA) look like the degree
            // sign and are accepted for it.
            tokens.push_back(TokenOf(Kind::Degree));
            at += length;
        } else if (c == '\'' || c == 0x2032 || c == 0x2019 || c == 0x2018 || c == 0xB4 || c == '`') {
            // Two minute marks together are a seconds mark.
            if (!tokens.empty() && tokens.back().kind == Kind::Minute && tokens.back().end == at)
                tokens.back().kind = Kind::Second;
            else
                tokens.push_back(TokenOf(Kind::Minute));
            at += length;
            // Recorded after `at` has moved, so the next mark joins this one only if it follows
            // with nothing between: 30'' gives a seconds mark, while 30' ' leaves two minute
            // marks.
            tokens.back().end = at;
        } else if (c == '"' || c == 0x2033 || c == 0x201D || c == 0x201C) {
            tokens.push_back(TokenOf(Kind::Second));
            at += length;
        } else if (IsLetter(c)) {
            std::size_t end = at;
            // Dots are taken in with the letters, so "с.ш." is one word. In "с. ш." the blank ends
            // the first word, and the second half is then dropped below.
            while (end < text.size()) {
                std::size_t l = 0;
                const char32_t d = CodePointAt(text, end, l);
                if (!IsLetter(d) && d != '.')
                    break;
                end += l;
            }
            const std::string word = LowerWord(text.substr(at, end - at));
            const char hemisphere = HemisphereOf(word);
            if (hemisphere) {
                Token token = TokenOf(Kind::Hemisphere);
                token.hemisphere = hemisphere;
                token.text = std::string(text.substr(at, end - at));
                tokens.push_back(token);
            } else if (!(IsLatitudeOrLongitudeWord(word) && !tokens.empty() &&
                         tokens.back().kind == Kind::Hemisphere)) {
                // The refusal quotes the word as pasted, not its lower-case form, so that it can
                // be found again in the text.
                refusal = FillText(TrText("SitePaste", "Не координаты: «%1»."),
                                   {std::string(text.substr(at, end - at))});
                return std::nullopt;
            }
            at = end;
        } else {
            refusal =
                FillText(TrText("SitePaste", "Не координаты: «%1»."), {std::string(text.substr(at, length))});
            return std::nullopt;
        }
    }
    return tokens;
}

// --- the angles -------------------------------------------------------------------

struct Angle {
    // After Angles has succeeded, a minus and a hemisphere letter never stand together on one
    // angle, so Signed negates at most once.
    double degrees = 0.0; // unsigned, minutes and seconds in
    bool negative = false;
    char hemisphere = 0;
    std::string text; // as written, for a refusal
};

bool IsLatitudeLetter(char hemisphere) {
    return hemisphere == 'N' || hemisphere == 'S';
}

// A number that is a part of the angle before it (minutes, seconds): any
// number not followed by a degree mark, which would start the next angle.
bool PartFollows(const std::vector<Token>& tokens, std::size_t i) {
    // In 52°06' 29°21' the 29 is followed by a degree mark and so starts the second angle instead
    // of being read as the seconds of the first.
    return i < tokens.size() && tokens[i].kind == Kind::Number &&
           !(i + 1 < tokens.size() && tokens[i + 1].kind == Kind::Degree);
}

// The angle starting at the number tokens[i]: degrees, then minutes and
// seconds after a degree mark. `i` moves past it.
std::optional<Angle> AngleAt(const std::vector<Token>& tokens, std::size_t& i, std::string& refusal) {
    Angle angle;
    // The caller must have checked that tokens[i] is a number; `i` is moved past it here and past
    // each further token the angle uses.
    const Token& degrees = tokens[i++];
    angle.degrees = degrees.value;
    angle.text = degrees.text;
    // Without a degree mark the number is the whole angle, so "52 06" makes two angles of 52 and 6
    // degrees, not 52 degrees 6 minutes.
    if (i >= tokens.size() || tokens[i].kind != Kind::Degree)
        return angle;
    ++i;
    angle.text += "°";
    bool fraction = degrees.fraction;
    // The first pass reads minutes, the second seconds: 52°06'30" gives 52 + 6/60 + 30/3600, about
    // 52.1083. The mark after the minutes may be missing, but then no seconds are looked for and
    // the next number starts a new angle.
    for (const auto& [mark, perDegree, sign] :
         {std::tuple{Kind::Minute, 60.0, "′"}, std::tuple{Kind::Second, 3600.0, "″"}}) {
        if (!PartFollows(tokens, i))
            break;
        const Token& part = tokens[i++];
        // The part is added to the text before it is checked, so that a refusal shows the part it
        // is about.
        angle.text += part.text + sign;
        // Here `fraction` tells of the part before this one. 52°06.5' is accepted because only its
        // last part has a fraction; 52.5°30' is refused, since the half degree already says the
        // minutes.
        if (fraction || part.value >= 60.0) {
            refusal =
                fraction
                    ? FillText(TrText("SitePaste", "«%1»: после дробной части не бывает минут и секунд."),
                               {angle.text})
                    : FillText(TrText("SitePaste", "«%1»: минуты и секунды - от 0 до 59."), {angle.text});
            return std::nullopt;
        }
        angle.degrees += part.value / perDegree;
        fraction = part.fraction;
        // A seconds mark right after what was read as minutes is not consumed. It is left for
        // Angles, which refuses it as a mark without a number, so 52°30" is not taken for 30
        // minutes.
        if (i < tokens.size() && tokens[i].kind == mark)
            ++i;
        else
            break;
    }
    return angle;
}

// The angles of the tokens, each with the sign and the letter written with
// it: a letter before the number or right after it (a comma between parts
// it from the angle before).
std::optional<std::vector<Angle>> Angles(const std::vector<Token>& tokens, std::string& refusal) {
    std::vector<Angle> angles;
    // A letter or sign waits here until the next number takes it, and each number clears both
    // along with the comma flag, so nothing carries over to a later angle.
    char letterBefore = 0;
    std::optional<bool> signBefore;
    bool commaSince = false;
    for (std::size_t i = 0; i < tokens.size();) {
        const Token& token = tokens[i];
        switch (token.kind) {
        case Kind::Number: {
            std::optional<Angle> angle = AngleAt(tokens, i, refusal);
            if (!angle)
                return std::nullopt;
            angle->hemisphere = letterBefore;
            angle->negative = signBefore.value_or(false);
            if (signBefore)
                angle->text = (*signBefore ? "-" : "+") + angle->text;
            // A plus counts too: "N+52" is refused just as "N-52" is, for any sign before a number
            // that already has a letter waiting. The sign has been put into the text above so that
            // the message shows it.
            if (signBefore && letterBefore) {
                refusal =
                    FillText(TrText("SitePaste", "«%1»: знак и буква полушария вместе - какое полушарие?"),
                             {angle->text});
                return std::nullopt;
            }
            letterBefore = 0;
            signBefore.reset();
            commaSince = false;
            angles.push_back(*angle);
            // AngleAt has already moved `i` past the angle; falling through to the increment below
            // would skip a token.
            continue;
        }
        case Kind::Hemisphere:
            // The letter goes to the angle before it only when that angle has none and nothing has
            // come between. In "52.1N 29.35E" each letter goes back to its number; in "52.1,
            // E29.35" the comma makes the E wait for 29.35.
            if (!angles.empty() && !angles.back().hemisphere && !commaSince && !letterBefore && !signBefore) {
                if (angles.back().negative) {
                    refusal = FillText(
                        TrText("SitePaste", "«%1»: знак и буква полушария вместе - какое полушарие?"),
                        {angles.back().text + token.text});
                    return std::nullopt;
                }
                angles.back().hemisphere = token.hemisphere;
            } else if (letterBefore) {
                refusal = FillText(TrText("SitePaste", "Две буквы полушария подряд: «%1»."), {token.text});
                return std::nullopt;
            } else {
                letterBefore = token.hemisphere;
            }
            break;
        case Kind::Sign:
            // A waiting sign is cleared only by a number, so a second sign is refused even with a
            // comma or a letter between the two.
            if (signBefore) {
                refusal = WhatToPaste();
                return std::nullopt;
            }
            signBefore = token.negative;
            break;
        case Kind::Comma:
            // Commas only cut a letter off from the angle before it. They are not counted, so none
            // or several between the angles make no difference.
            commaSince = true;
            break;
        default:
            // Reached by a degree, minute or second mark that AngleAt did not use, such as the
            // minute mark in 52.1' where no degree mark came first.
            refusal = TrText("SitePaste", "Знак градусов, минут или секунд без числа.");
            return std::nullopt;
        }
        ++i;
    }
    if (letterBefore || signBefore) {
        refusal = TrText("SitePaste", "После буквы полушария или знака нет числа.");
        return std::nullopt;
    }
    return angles;
}

double Signed(const Angle& angle) {
    return angle.negative || angle.hemisphere == 'S' || angle.hemisphere == 'W' ? -angle.degrees
                                                                                : angle.degrees;
}

std::string RangeRefusal(bool latitude, const Angle& angle) {
    return latitude ? FillText(TrText("SitePaste", "Широта «%1» вне пределов: от 90° ю.ш. до 90° с.ш."),
                               {angle.text})
                    : FillText(TrText("SitePaste", "Долгота «%1» вне пределов: от 180° з.д. до 180° в.д."),
                               {angle.text});
}

// Works in stages: tokens, angles, which angle is which, then the ranges. The first stage that
// fails ends the reading with its own reason. `lone` matters only for a single angle without a
// letter.
PastedSite ReadAngles(std::string_view text, LoneAngle lone) {
    std::string refusal;
    const std::optional<std::vector<Token>> tokens = Tokens(text, refusal);
    if (!tokens)
        return Refused(refusal);
    const std::optional<std::vector<Angle>> angles = Angles(*tokens, refusal);
    if (!angles)
        return Refused(refusal);
    if (angles->empty())
        return Refused(FillText(TrText("SitePaste", "Нет чисел. %1"), {WhatToPaste()}));
    if (angles->size() > 2)
        return Refused(TrText("SitePaste", "Чисел больше двух: нужны широта и долгота."));
    // Which angle each is: its letter says; without letters the latitude
    // comes first, as maps write it.
    const Angle& first = angles->front();
    // These point into `angles`, which must outlive them. One left null means that angle was not
    // given, and its field in the result stays empty.
    const Angle* latitude = nullptr;
    const Angle* longitude = nullptr;
    if (angles->size() == 1) {
        // A letter outweighs `lone`: "29.35E" is a longitude even where a lone number would be
        // taken as a latitude.
        const bool asLatitude =
            first.hemisphere ? IsLatitudeLetter(first.hemisphere) : lone == LoneAngle::Latitude;
        if (!first.hemisphere && lone == LoneAngle::Refused)
            return Refused(
                TrText("SitePaste",
                       "Одно число: широта или долгота? Нужны оба числа (52.1, 29.35) или буква (52.1N)."));
        (asLatitude ? latitude : longitude) = &first;
    } else {
        const Angle& second = angles->back();
        if (first.hemisphere && second.hemisphere &&
            IsLatitudeLetter(first.hemisphere) == IsLatitudeLetter(second.hemisphere))
            return Refused(
                IsLatitudeLetter(first.hemisphere)
                    ? TrText("SitePaste", "Обе величины - широты (N или S): нужны широта и долгота.")
                    : TrText("SitePaste", "Обе величины - долготы (E или W): нужны широта и долгота."));
        // One letter settles both angles: in "29.35, 52.1N" the N makes the second the latitude
        // and leaves the first as the longitude.
        const bool firstIsLatitude = first.hemisphere    ? IsLatitudeLetter(first.hemisphere)
                                     : second.hemisphere ? !IsLatitudeLetter(second.hemisphere)
                                                         : true;
        latitude = firstIsLatitude ? &first : &second;
        longitude = firstIsLatitude ? &second : &first;
        // A pair such as "139.7, 35.7" is refused with a hint and not swapped silently. If both
        // numbers exceed 90, the ordinary latitude refusal below applies instead.
        if (!first.hemisphere && !second.hemisphere && first.degrees > 90.0 && second.degrees <= 90.0)
            return Refused(FillText(
                TrText("SitePaste",
                       "Широта «%1» больше 90°: долгота и широта переставлены? Первой пишется широта."),
                {first.text}));
    }
    PastedSite site;
    if (latitude) {
        // The degrees are still unsigned here, so one comparison covers both hemispheres. Exactly
        // 90 is allowed, 90°01' is not.
        if (latitude->degrees > 90.0)
            return Refused(RangeRefusal(true, *latitude));
        site.latitudeDeg = Signed(*latitude);
    }
    if (longitude) {
        if (longitude->degrees > 180.0)
            return Refused(RangeRefusal(false, *longitude));
        site.longitudeDeg = Signed(*longitude);
    }
    return site;
}

// --- links ------------------------------------------------------------------------

// ASCII letters in lower case; other bytes (UTF-8) as they are, whatever the
// C library's locale.
std::string Lower(std::string_view text) {
    // The length and every byte position stay the same, which Parameter and ReadLink rely on: they
    // search the lower-case copy and cut the value out of the original at the same index.
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

bool StartsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

// %XX escapes decoded; a + in the query is a blank.
std::string Unescaped(std::string_view link) {
    std::string out;
    // Looked up in the link before decoding, so an escaped question mark (%3F) does not start the
    // query, and the index can be compared with `i`.
    const std::size_t query = link.find('?');
    for (std::size_t i = 0; i < link.size(); ++i) {
        const char c = link[i];
        // An escape that is cut short or not hexadecimal is copied as it stands. The digit checks
        // also keep std::stoi from throwing. Example: "52.1%2C29.35" becomes "52.1,29.35".
        if (c == '%' && i + 2 < link.size() && std::isxdigit(static_cast<unsigned char>(link[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(link[i + 2]))) {
            out += static_cast<char>(std::stoi(std::string(link.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else if (c == '+' && query != std::string_view::npos && i > query) {
            out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

// The value of `key=` among the link's parameters (after ?, & , # or ;).
std::optional<std::string> Parameter(const std::string& link, std::string_view key) {
    // Names match in any case, so `key` itself must be given in lower case; the value comes back
    // with its own case.
    const std::string lower = Lower(link);
    for (std::size_t at = lower.find(std::string(key) + "="); at != std::string::npos;
         at = lower.find(std::string(key) + "=", at + 1)) {
        // Without this check "ll=" would also be found inside "sll=". The search then goes on from
        // the next byte to a later match.
        if (at == 0 || std::string_view("?&#;").find(lower[at - 1]) == std::string_view::npos)
            continue;
        const std::size_t from = at + key.size() + 1;
        const std::size_t to = link.find_first_of("&#", from);
        return link.substr(from, to == std::string::npos ? std::string::npos : to - from);
    }
    return std::nullopt;
}

// The first two comma-separated fields of a value ("52.1,29.35,15z" has a
// zoom after the pair; "loc:52.1,29.35(Home)" a label).
std::string PairOf(std::string value) {
    // "loc:52.1,29.35(Home)" loses its prefix, then the label from the bracket on, and
    // "52.1,29.35" remains. A value without a comma is returned whole, so a pair parted by a blank
    // still reaches ReadAngles.
    if (StartsWith(Lower(value), "loc:"))
        value.erase(0, 4);
    value = value.substr(0, value.find('('));
    const std::size_t comma = value.find(',');
    if (comma != std::string::npos) {
        const std::size_t second = value.find(',', comma + 1);
        if (second != std::string::npos)
            value.erase(second);
    }
    return value;
}

// A pair written longitude first ("29.35,52.1").
PastedSite LongitudeFirst(const std::string& value) {
    // ReadAngles takes the first of two numbers without letters as the latitude, so the halves are
    // swapped before it sees them.
    const std::string pair = PairOf(value);
    const std::size_t comma = pair.find(',');
    if (comma == std::string::npos)
        return Refused(WhatToPaste());
    return ReadAngles(pair.substr(comma + 1) + "," + pair.substr(0, comma), LoneAngle::Refused);
}

std::string NoPositionInLink() {
    return TrText("SitePaste",
                  "В ссылке нет координат: откройте её в браузере и вставьте полный адрес из его строки.");
}

// A position the link holds, in the order of what it most likely means: the
// place marked before the view's centre.
PastedSite ReadLink(const std::string& link) {
    const std::string lower = Lower(link);
    const std::size_t hostFrom = lower.find("://") == std::string::npos ? 0 : lower.find("://") + 3;
    const std::string host = lower.substr(hostFrom, lower.find_first_of("/?#", hostFrom) - hostFrom);
    // The order of the additions below is the order of preference. Each candidate is read, and one
    // that fails, such as a place name in a search, is simply passed over at the end.
    std::vector<PastedSite> readings;
    const auto latitudeFirst = [&](const std::optional<std::string>& value) {
        if (value)
            readings.push_back(ReadAngles(PairOf(*value), LoneAngle::Refused));
    };
    const auto longitudeFirst = [&](const std::optional<std::string>& value) {
        if (value)
            readings.push_back(LongitudeFirst(*value));
    };
    const auto mlat = Parameter(link, "mlat");
    const auto mlon = Parameter(link, "mlon");
    if (mlat && mlon)
        readings.push_back(ReadAngles(*mlat + "," + *mlon, LoneAngle::Refused));
    // In "!3d52.1!4d29.35" the latitude lies between the two marks, and the longitude runs to the
    // next exclamation mark or the end of the link.
    if (const std::size_t at = lower.find("!3d"); at != std::string::npos) {
        const std::size_t lon = lower.find("!4d", at);
        if (lon != std::string::npos) {
            const std::string latitude = link.substr(at + 3, lon - at - 3);
            readings.push_back(
                ReadAngles(latitude + "," + link.substr(lon + 3, link.find('!', lon + 3) - lon - 3),
                           LoneAngle::Refused));
        }
    }
    // The host decides the order of the numbers. The same "ll" parameter is read longitude first
    // here and latitude first in the last branch, so trying both orders could yield a wrong site
    // with no refusal.
    if (host.find("yandex.") != std::string::npos) {
        longitudeFirst(Parameter(link, "pt"));
        longitudeFirst(Parameter(link, "whatshere[point]"));
        longitudeFirst(Parameter(link, "ll"));
    } else if (host.find("2gis.") != std::string::npos) {
        // The value may carry more after a slash, as in "29.35,52.1/16"; only the pair before it
        // is kept.
        if (const auto m = Parameter(link, "m"))
            longitudeFirst(m->substr(0, m->find('/')));
    } else {
        if (auto cp = Parameter(link, "cp")) {
            // This parameter parts its numbers with a tilde, 52.1~29.35, which Tokens would
            // refuse.
            std::replace(cp->begin(), cp->end(), '~', ',');
            latitudeFirst(cp);
        }
        for (const char* key : {"q", "query", "daddr", "destination", "ll", "sll", "center"})
            latitudeFirst(Parameter(link, key));
        // For "@52.1,29.35,15z" the text up to the next delimiter is taken, and PairOf then drops
        // the third field.
        if (const std::size_t at = link.find('@'); at != std::string::npos)
            latitudeFirst(link.substr(at + 1, link.find_first_of("/?&#", at + 1) - at - 1));
        if (auto map = Parameter(link, "map")) {
            // #map=zoom/latitude/longitude
            const std::size_t slash = map->find('/');
            if (slash != std::string::npos) {
                // "15/52.1/29.35" loses its zoom at the first slash and becomes "52.1,29.35";
                // further fields would be cut off by PairOf.
                std::string pair = map->substr(slash + 1);
                std::replace(pair.begin(), pair.end(), '/', ',');
                latitudeFirst(pair);
            }
        }
    }
    // Both angles are required, because a value with a single lettered number reads without
    // refusal yet gives only half a site.
    for (const PastedSite& reading : readings) {
        if (reading.latitudeDeg && reading.longitudeDeg)
            return reading;
    }
    return Refused(NoPositionInLink());
}

// geo:latitude,longitude[,altitude][;parameters][?q=...]: a phone's share.
PastedSite ReadGeoUri(const std::string& uri) {
    // The caller has checked that the text starts with the four characters "geo:", in any case.
    const std::string rest = uri.substr(4);
    const std::size_t queryAt = rest.find('?');
    const PastedSite site = ReadAngles(PairOf(rest.substr(0, rest.find_first_of(";?"))), LoneAngle::Refused);
    // geo:0,0?q=... puts the place in the query (a search, or a pair).
    const bool nowhere = site.latitudeDeg == 0.0 && site.longitudeDeg == 0.0;
    // An empty optional never equals 0.0, so a failed reading is not `nowhere` and needs its own
    // test. A usable pair other than 0,0 wins over the query; 0,0 without a query is accepted as a
    // real site.
    if (queryAt != std::string::npos && (nowhere || !site.refusal.empty())) {
        // The substring keeps its question mark, which Parameter needs to see before the name.
        if (const auto q = Parameter(rest.substr(queryAt), "q")) {
            const PastedSite inQuery = ReadAngles(PairOf(*q), LoneAngle::Refused);
            if (inQuery.latitudeDeg && inQuery.longitudeDeg)
                return inQuery;
        }
        return Refused(NoPositionInLink());
    }
    // "geo:52.1N" passes ReadAngles with a latitude alone, but a link has to give both angles.
    if (site.refusal.empty() && !(site.latitudeDeg && site.longitudeDeg))
        return Refused(NoPositionInLink());
    return site;
}

// Expects text already in lower case. The listed beginnings catch addresses copied without their
// scheme; other text is read as plain angles.
bool IsLink(const std::string& lower) {
    return lower.find("://") != std::string::npos || StartsWith(lower, "www.") ||
           StartsWith(lower, "maps.") || StartsWith(lower, "yandex.") || StartsWith(lower, "2gis.");
}

// Returns a view into `text`, so it is valid only as long as that text is.
std::string_view Trimmed(std::string_view text) {
    const std::size_t from = text.find_first_not_of(" \t\r\n");
    if (from == std::string_view::npos)
        return {};
    return text.substr(from, text.find_last_not_of(" \t\r\n") - from + 1);
}

} // namespace

// Only links are unescaped; in plain text a percent sign stays and is refused by Tokens. `lone` is
// passed on only for plain text, since links must hold both angles.
PastedSite ReadPastedSite(std::string_view text, LoneAngle lone) {
    const std::string_view trimmed = Trimmed(text);
    if (trimmed.empty())
        return Refused(WhatToPaste());
    const std::string lower = Lower(trimmed);
    if (StartsWith(lower, "geo:"))
        return ReadGeoUri(Unescaped(trimmed));
    if (IsLink(lower))
        return ReadLink(Unescaped(trimmed));
    return ReadAngles(trimmed, lone);
}

// One angle can be enough: "52.1N" counts as a site, because its letter says which angle it is.
bool IsPastedSite(std::string_view text) {
    const PastedSite site = ReadPastedSite(text);
    return site.refusal.empty();
}

// An angle that is not given causes no PlaceSite call, so pasting a latitude alone leaves the
// longitude in force.
void PlaceSiteDegrees(MainSession& main, std::optional<double> latitudeDeg,
                      std::optional<double> longitudeDeg) {
    if (latitudeDeg) {
        const auto [degrees, minutes] = SiteDegreesMinutes(*latitudeDeg);
        main.PlaceSite(true, degrees, minutes);
    }
    if (longitudeDeg) {
        const auto [degrees, minutes] = SiteDegreesMinutes(*longitudeDeg);
        main.PlaceSite(false, degrees, minutes);
    }
}

SitePasteOutcome PlacePastedSite(MainSession& main, const PastedSite& site) {
    // An object with neither angle nor reason, as one built by default, is turned away too, with
    // the general hint as its message.
    if (!site.refusal.empty() || !(site.latitudeDeg || site.longitudeDeg))
        return {false, site.refusal.empty() ? WhatToPaste() : site.refusal};
    // Must come before the reading is composed, which is taken from the main window and would
    // otherwise name the previous site.
    PlaceSiteDegrees(main, site.latitudeDeg, site.longitudeDeg);
    // The reading named as the site's controls now hold it.
    std::string reading;
    if (site.latitudeDeg)
        reading = LatitudeGlance(main.SiteLatitude);
    if (site.longitudeDeg) {
        // Appended piece by piece (GCC 12's false -Wrestrict in Release).
        if (!reading.empty())
            reading += ' ';
        reading += LongitudeGlance(main.SiteLongitude);
    }
    return {true, FillText(TrText("SitePaste", "Взято: %1"), {reading})};
}

// A refused text returns its reason without any change to the main window.
SitePasteOutcome PasteSite(MainSession& main, std::string_view text, LoneAngle lone) {
    return PlacePastedSite(main, ReadPastedSite(text, lone));
}
