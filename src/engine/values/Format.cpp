/*
 * Turns numbers into text, mostly by expanding them into exact decimal digits and then rounding
 * and laying out those digits, so the stored binary value decides the rounding. NaN and the
 * infinities are answered first; NumberText then chooses between the standard one-letter formats
 * and custom patterns, with the default text handed in ready made. The layout helpers that round
 * take their Decimal by value, so the caller's copy stays exact. FormatArgs scans a composite
 * string once and sends each valid placeholder through FormatArg::ToString, which leads back to
 * the same number code. GUID text stands apart: it draws on one process-wide generator, guarded by
 * a mutex, that seeds itself on first use unless a seed was set before.
 */
#include "engine/values/Format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <vector>

#include "engine/values/NumberParse.h"

namespace engine {

namespace {

// ---- exact decimal value of a binary number ----

// |value| = 0.d1 d2 ... dn x 10^point; no leading or trailing zero digits; zero has no digits.
struct Decimal {
    bool negative = false;
    std::string digits;
    // Place of the decimal point counted from the first digit: 123.45 is "12345" with point 3, and
    // 0.00123 is "123" with point -2.
    int point = 0;

    bool IsZero() const { return digits.empty(); }
};

// Restores the invariant after digits were built or changed. "0012300" with point 4 loses two
// leading zeros and becomes "123" with point 2, still 12.3. Trailing zeros go without touching
// point, since they sit at the far end of the fraction.
void Trim(Decimal& d) {
    size_t lead = 0;
    while (lead < d.digits.size() && d.digits[lead] == '0') ++lead;
    d.digits.erase(0, lead);
    d.point -= static_cast<int>(lead);
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    // Zero keeps point 0, because IntegerDigits would otherwise print one '0' for each place
    // before the point.
    if (d.digits.empty()) d.point = 0;
}

Decimal FromUnsigned(uint64_t v, bool negative) {
    Decimal d;
    d.negative = negative;
    d.digits = std::to_string(v);
    d.point = static_cast<int>(d.digits.size());
    Trim(d);
    return d;
}

Decimal FromSigned(int64_t v) {
    // Adding 1 before negating keeps INT64_MIN in range: -9223372036854775808 becomes
    // -9223372036854775807, then 9223372036854775807, and the last +1 is done unsigned.
    const uint64_t mag = v < 0 ? static_cast<uint64_t>(-(v + 1)) + 1 : static_cast<uint64_t>(v);
    return FromUnsigned(mag, v < 0);
}

// Base-1e9 little-endian big number, enough for every double's exact expansion.
class BigDecimalInt {
  public:
    explicit BigDecimalInt(uint64_t v) {
        // The do-while stores one limb even for 0, which ToString relies on when it reads
        // limbs_.back().
        do {
            limbs_.push_back(static_cast<uint32_t>(v % kBase));
            v /= kBase;
        } while (v);
    }
    void Multiply(uint32_t m) {
        uint64_t carry = 0;
        for (uint32_t& limb : limbs_) {
            // Cannot overflow: a limb is below 10^9 and m below 2^32, so the product stays under
            // 4.3 x 10^18 and the carry adds little.
            const uint64_t p = static_cast<uint64_t>(limb) * m + carry;
            limb = static_cast<uint32_t>(p % kBase);
            carry = p / kBase;
        }
        // The carry can be almost as large as m, which may exceed kBase, so one new limb is not
        // always enough.
        while (carry) {
            limbs_.push_back(static_cast<uint32_t>(carry % kBase));
            carry /= kBase;
        }
    }
    // Multiplies by base^exp in big steps. The caller must pass batch equal to base^batchExp and
    // fitting in 32 bits; the leftover power is then smaller and fits too. For 5^30 with batches
    // of 13 it multiplies twice by 5^13 and once by 5^4 = 625. An exp of 0 changes nothing.
    void MultiplyPow(uint32_t base, uint32_t batch, int batchExp, int exp) {
        for (; exp >= batchExp; exp -= batchExp) Multiply(batch);
        uint32_t rest = 1;
        for (; exp > 0; --exp) rest *= base;
        if (rest != 1) Multiply(rest);
    }
    std::string ToString() const {
        std::string out = std::to_string(limbs_.back());
        char buf[10];
        // Only the top limb prints without padding; the lower ones need their leading zeros. Limbs
        // {5, 12} give "12" then "000000005", that is 12000000005.
        for (size_t i = limbs_.size() - 1; i-- > 0;) {
            std::snprintf(buf, sizeof buf, "%09u", limbs_[i]);
            out += buf;
        }
        return out;
    }

  private:
    static constexpr uint32_t kBase = 1'000'000'000;
    std::vector<uint32_t> limbs_;
};

// Exact expansion of a finite double; callers must filter NaN and infinity first. 0.375 reduces to
// 3 x 2^-3, then 3 x 5^3 = 375 with point 3 - 3 = 0, which reads 0.375.
Decimal FromDouble(double value) {
    Decimal d;
    d.negative = std::signbit(value);
    value = std::fabs(value);
    // Leaves before the shift loop below, which would never end on a zero mantissa. The sign of
    // -0.0 is kept in the result.
    if (value == 0.0) return d;
    int exp = 0;
    const double frac = std::frexp(value, &exp);
    // frexp gives a fraction in [0.5, 1), and a double has at most 53 significant bits, so scaling
    // by 2^53 yields a whole number with nothing lost.
    uint64_t mant = static_cast<uint64_t>(std::ldexp(frac, 53));
    int e = exp - 53;
    // Dropping factors of two brings e closer to zero for fractions, so fewer multiplications by
    // five are needed and the digit string is shorter.
    while ((mant & 1) == 0) {
        mant >>= 1;
        ++e;
    }
    BigDecimalInt big(mant);
    if (e >= 0) {
        big.MultiplyPow(2, 1u << 29, 29, e);
        d.digits = big.ToString();
        d.point = static_cast<int>(d.digits.size());
    } else {
        // m x 2^-k = m x 5^k / 10^k
        big.MultiplyPow(5, 1'220'703'125u, 13, -e);
        d.digits = big.ToString();
        // e is negative here: dividing by 10^k moves the point k places to the left of the end of
        // the digits.
        d.point = static_cast<int>(d.digits.size()) + e;
    }
    Trim(d);
    return d;
}

// Keeps the first `keep` digits, rounding half away from zero on the exact value.
void RoundDigits(Decimal& d, int keep) {
    if (d.IsZero()) return;
    // The last kept place lies more than one position before the first digit, so the value is
    // under a tenth of that place and rounds to zero: 0.004 to one decimal has point -2 and keep
    // -1.
    if (keep < 0) {
        d.digits.clear();
        d.point = 0;
        return;
    }
    if (keep >= static_cast<int>(d.digits.size())) return;
    // One digit decides, because the digits are exact: '5' or more means at least half of the last
    // kept place. With keep 0 this looks at the first digit, so 0.06 to one decimal can still
    // become 0.1.
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
        if (i >= 0)
            ++d.digits[i];
        else {
            // Every kept digit was a 9, or none was kept, so the carry opens a new leading place:
            // 9.99 to two digits turns "99" into "100" with point 2, which Trim shortens to "1",
            // meaning 10.
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        }
    }
    Trim(d);
}

// Positions outside the stored digits read as the zeros they imply. 1200 is "12" with point 4, so
// positions 2 and 3 give '0'; 0.05 has point -1, so its first decimal is position -1 and also
// gives '0'.
char DigitAt(const Decimal& d, int pos) {
    return pos >= 0 && pos < static_cast<int>(d.digits.size()) ? d.digits[pos] : '0';
}

// Expects bare digits without a sign. A comma goes in wherever the number of digits still to come
// is a multiple of three: "1234567" gets one before the 2 and one before the 5.
std::string Group(const std::string& integer) {
    std::string out;
    const int n = static_cast<int>(integer.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += integer[i];
    }
    return out;
}

std::string IntegerDigits(const Decimal& d) {
    if (d.point <= 0) return "0";
    std::string out;
    for (int i = 0; i < d.point; ++i) out += DigitAt(d, i);
    return out;
}

// Fixed notation with exactly `decimals` fraction digits (F and N).
std::string FixedText(Decimal d, int decimals, bool grouped) {
    // Must come before anything is laid out, since a carry can move point: 999.5 with no decimals
    // becomes 1000 and point goes from 3 to 4.
    RoundDigits(d, d.point + decimals);
    std::string out;
    // The sign is tested after rounding, so -0.001 with two decimals gives "0.00" and not "-0.00".
    if (d.negative && !d.IsZero()) out += '-';
    const std::string integer = IntegerDigits(d);
    out += grouped ? Group(integer) : integer;
    if (decimals > 0) {
        out += '.';
        for (int i = 0; i < decimals; ++i) out += DigitAt(d, d.point + i);
    }
    return out;
}

std::string ExponentText(int exponent, int minDigits) {
    std::string out = exponent < 0 ? "-" : "+";
    std::string digits = std::to_string(std::abs(exponent));
    if (static_cast<int>(digits.size()) < minDigits) out.append(minDigits - digits.size(), '0');
    return out + digits;
}

// General notation of an already rounded value: fixed while the exponent is in [-5, precision),
// otherwise "d.dddE+XX".
std::string GeneralLayout(const Decimal& d, int precision) {
    // Also protects the read of the first digit below, as zero has none.
    if (d.IsZero()) return "0";
    std::string out = d.negative ? "-" : "";
    const int exponent = d.point - 1;
    const int n = static_cast<int>(d.digits.size());
    // The lower bound is exclusive: 0.0001 has exponent -4 and prints as it stands, while 0.00001
    // has exponent -5 and prints as "1E-05".
    if (exponent > -5 && exponent < precision) {
        if (d.point <= 0) {
            out += "0.";
            // A point of -2 means two zeros between the decimal point and the first digit: "123"
            // gives "0.00123".
            out.append(-d.point, '0');
            out += d.digits;
        } else {
            for (int i = 0; i < d.point; ++i) out += DigitAt(d, i);
            if (n > d.point) {
                out += '.';
                out += d.digits.substr(d.point);
            }
        }
    } else {
        out += d.digits[0];
        if (n > 1) {
            out += '.';
            out += d.digits.substr(1);
        }
        out += 'E';
        out += ExponentText(exponent, 2);
    }
    return out;
}

// The layout is chosen from the rounded value, so a carry can switch it: 999.6 to three digits
// becomes 1000, whose exponent 3 is no longer below the precision, and prints "1E+03".
std::string SignificantText(Decimal d, int precision) {
    RoundDigits(d, precision);
    return GeneralLayout(d, precision);
}

std::string ScientificText(Decimal d, int decimals, char e) {
    const int exponent = d.IsZero() ? 0 : d.point - 1;
    // One digit before the point plus the decimals. At least one digit is kept, so a nonzero value
    // never rounds to zero here.
    RoundDigits(d, decimals + 1);
    const int exp2 = d.IsZero() ? 0 : d.point - 1;  // rounding may carry into a new digit
    std::string out = d.negative && !d.IsZero() ? "-" : "";
    out += DigitAt(d, 0);
    if (decimals > 0) {
        out += '.';
        for (int i = 1; i <= decimals; ++i) out += DigitAt(d, i);
    }
    out += e;
    // The larger exponent is the one after rounding: 9.996 with two decimals goes from exponent 0
    // to 1 and gives "1.00E+001".
    out += ExponentText(d.IsZero() ? 0 : std::max(exponent, exp2), 3);
    return out;
}

// The shortest digits that read back as this float.
Decimal ShortestFloat(float value) {
    char buf[64];
    // Without a precision argument, to_chars writes the fewest digits that read back to the same
    // float. The value must be finite, as the loop below expects digits with an optional sign,
    // point and exponent.
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    const std::string_view text(buf, static_cast<size_t>(res.ptr - buf));
    Decimal d;
    size_t i = 0;
    if (text[i] == '-') {
        d.negative = true;
        ++i;
    }
    int intDigits = 0;
    bool seenPoint = false;
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] == '.') {
            seenPoint = true;
            continue;
        }
        d.digits += text[i];
        if (!seenPoint) ++intDigits;
    }
    int exponent = 0;
    // A '+' is stepped over while a '-' stays for ParseInt32. "1.5e+20" gives digits "15", one of
    // them whole, and exponent 20, so point becomes 21.
    if (i < text.size()) exponent = ParseInt32(text.substr(i + 1 + (text[i + 1] == '+'))).value_or(0);
    d.point = intDigits + exponent;
    Trim(d);
    return d;
}

// Sets out and returns true only for NaN and the infinities. Its callers run it before expanding
// the value, so these texts come out the same under any format.
bool NonFiniteText(double value, std::string& out) {
    if (std::isnan(value)) {
        out = "NaN";
        return true;
    }
    if (std::isinf(value)) {
        out = value < 0 ? "-Infinity" : "Infinity";
        return true;
    }
    return false;
}

// ---- custom numeric patterns: 0 # . , % and literals ----

struct CustomSection {
    std::string prefix, suffix;
    // Least number of whole digits; shorter values are filled with zeros on the left.
    int intMin = 0;
    // The fraction is first written to fracMax places, then loses trailing zeros down to fracMin:
    // ".0##" gives 1 and 3.
    int fracMin = 0, fracMax = 0;
    bool grouped = false;
    // Each one divides the value by 1000.
    int scaleThousands = 0;
    int percents = 0;
    bool hasPlaceholder = false;
};

CustomSection ParseSection(std::string_view f) {
    CustomSection s;
    bool inFraction = false, seenZero = false, after = false;
    int pendingCommas = 0;
    // Literal text lands before the number until the first digit place is seen, and after it from
    // then on.
    auto literal = [&](char c) { (after || s.hasPlaceholder ? s.suffix : s.prefix) += c; };
    for (size_t i = 0; i < f.size(); ++i) {
        const char c = f[i];
        switch (c) {
            case '0':
            case '#':
                if (after) {  // placeholders after a literal suffix still count as digits
                    after = false;
                }
                s.hasPlaceholder = true;
                if (inFraction) {
                    ++s.fracMax;
                    // A '0' also makes the '#' places to its left mandatory: ".#0" needs two
                    // decimals, ".0#" only one.
                    if (c == '0') s.fracMin = s.fracMax;
                } else {
                    // A comma between digit places asks for grouping; its meaning stays open until
                    // the next character shows whether a digit, the point or the end follows.
                    if (pendingCommas) s.grouped = true;
                    pendingCommas = 0;
                    if (c == '0') seenZero = true;
                    // Counts each whole place from the first '0' onwards, so "#,##0" needs one
                    // digit and "0##" three.
                    if (seenZero) ++s.intMin;
                }
                break;
            case '.':
                if (!inFraction) {
                    inFraction = true;
                    // Commas right before the point scale instead of grouping: "0,,.0" shows
                    // millions with one decimal.
                    s.scaleThousands += pendingCommas;
                    pendingCommas = 0;
                    // A pattern such as ".00" has digits to show even if no placeholder comes
                    // before the point.
                    s.hasPlaceholder = true;
                } else
                    literal(c);
                break;
            case ',':
                if (!inFraction && s.hasPlaceholder)
                    ++pendingCommas;
                else
                    literal(c);
                break;
            case '%':
                ++s.percents;
                // The sign is both a factor of 100 and text to print: 0.25 under "0%" gives "25%".
                literal(c);
                break;
            case '\'':
            case '"': {
                size_t j = i + 1;
                while (j < f.size() && f[j] != c) literal(f[j++]);
                // Lands on the closing quote, which the loop then steps past. Without a closing
                // quote, the rest of the section is literal and the loop ends.
                i = j;
                break;
            }
            case '\\':
                if (i + 1 < f.size()) literal(f[++i]);
                break;
            default:
                literal(c);
                break;
        }
    }
    // Commas at the end of a pattern without a point scale too: 12345 under "0," gives "12".
    if (!inFraction) s.scaleThousands += pendingCommas;
    return s;
}

// Returns views into the format, at least one even for empty text, so CustomText can read
// sections[0]. Quotes and backslashes are followed as in ParseSection, so a ';' inside them does
// not split; they stay in the pieces for ParseSection to interpret.
std::vector<std::string_view> SplitSections(std::string_view f) {
    std::vector<std::string_view> out;
    size_t start = 0;
    char quote = 0;
    for (size_t i = 0; i < f.size(); ++i) {
        const char c = f[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '\\') {
            ++i;
        } else if (c == ';') {
            out.push_back(f.substr(start, i - start));
            start = i + 1;
        }
    }
    out.push_back(f.substr(start));
    return out;
}

std::string CustomText(Decimal d, std::string_view format) {
    const auto sections = SplitSections(format);
    std::string_view chosen = sections[0];
    bool explicitSign = false;
    // A pattern for negatives brings its own sign marks, so no '-' is added: -5 under "0;(0)"
    // gives "(5)". An empty second section falls back to the first, with the minus sign.
    if (d.negative && sections.size() >= 2 && !sections[1].empty()) {
        chosen = sections[1];
        explicitSign = true;
    }
    CustomSection s = ParseSection(chosen);
    // Percent and thousands only move the decimal point, so they cost no precision, and rounding
    // below works on the scaled value.
    d.point += 2 * s.percents - 3 * s.scaleThousands;
    RoundDigits(d, d.point + s.fracMax);
    // Checked after rounding, so a small value counts as zero too: 0.4 under "0;-0;none" gives
    // "none".
    if (d.IsZero() && sections.size() >= 3 && !sections[2].empty()) {
        s = ParseSection(sections[2]);
        explicitSign = true;
    }
    // Values below 1 have no whole digits of their own: 0.5 gives ".5" under "#.##" and "0.5"
    // under "0.##", where the padding adds the zero.
    std::string integer = d.point > 0 ? IntegerDigits(d) : "";
    if (static_cast<int>(integer.size()) < s.intMin) integer.insert(0, s.intMin - integer.size(), '0');
    // Grouping follows the padding so that filled zeros are grouped as well: 12 under "0,000"
    // gives "0,012".
    if (s.grouped) integer = Group(integer);
    std::string fraction;
    for (int i = 0; i < s.fracMax; ++i) fraction += DigitAt(d, d.point + i);
    while (static_cast<int>(fraction.size()) > s.fracMin && fraction.back() == '0') fraction.pop_back();
    std::string out;
    // The minus goes ahead of the literal prefix: -5 under "$0" gives "-$5".
    if (d.negative && !d.IsZero() && !explicitSign) out += '-';
    out += s.prefix;
    if (s.hasPlaceholder) {
        out += integer;
        if (!fraction.empty()) out += '.' + fraction;
    }
    out += s.suffix;
    return out;
}

// ---- standard numeric formats ----

struct Standard {
    char kind = 0;
    int precision = -1;
};

// Accepts one letter and up to two digits; false sends the text on to CustomText and leaves out
// untouched. Precision -1 means none was written, which differs from an explicit 0: "F" uses two
// decimals, "F0" none.
bool ParseStandard(std::string_view f, Standard& out) {
    if (f.empty() || !std::isalpha(static_cast<unsigned char>(f[0]))) return false;
    if (f.size() > 3) return false;
    int p = -1;
    if (f.size() > 1) {
        p = 0;
        for (size_t i = 1; i < f.size(); ++i) {
            if (!std::isdigit(static_cast<unsigned char>(f[i]))) return false;
            p = p * 10 + (f[i] - '0');
        }
    }
    out.kind = f[0];
    out.precision = p;
    return true;
}

std::string DefaultDouble(double value) {
    std::string text;
    if (NonFiniteText(value, text)) return text;
    Decimal d = FromDouble(value);
    d.negative = d.negative && value != 0.0;
    // Fifteen digits hide the tail of binary fractions, so 0.1 + 0.2 shows as "0.3".
    return SignificantText(d, 15);
}

std::string DefaultFloat(float value) {
    std::string text;
    if (NonFiniteText(value, text)) return text;
    if (value == 0.0f) return "0";
    Decimal d = ShortestFloat(value);
    if (d.digits.size() <= 7) return GeneralLayout(d, 7);
    // Longer values are rounded from the exact expansion, not from the shortest digits, to avoid
    // rounding twice. 16777216 needs eight digits and so shows as "1.677722E+07".
    return SignificantText(FromDouble(value), 7);
}

// Numeric text shared by every argument type; `isInteger` enables D and X.
std::string NumberText(const Decimal& exact, std::string_view format, bool isInteger, int64_t asSigned,
                       bool isUnsigned, uint64_t asUnsigned, const std::string& defaultText) {
    if (format.empty()) return defaultText;
    Standard st;
    if (ParseStandard(format, st)) {
        // Only the choice of format ignores case; st.kind keeps it for the letter E and the hex
        // digits in the output.
        const char k = static_cast<char>(std::toupper(static_cast<unsigned char>(st.kind)));
        switch (k) {
            case 'D':
                if (!isInteger) return defaultText;
                {
                    std::string digits;
                    if (isUnsigned)
                        digits = std::to_string(asUnsigned);
                    else
                        digits = asSigned == 0 ? "0" : IntegerDigits(FromSigned(asSigned));
                    // The precision counts digits without the sign, which is put in front
                    // afterwards: -42 under "D5" gives "-00042".
                    if (st.precision > 0 && static_cast<int>(digits.size()) < st.precision)
                        digits.insert(0, st.precision - digits.size(), '0');
                    return (!isUnsigned && asSigned < 0 ? "-" : "") + digits;
                }
            case 'X':
                if (!isInteger) return defaultText;
                {
                    uint64_t bits = isUnsigned ? asUnsigned : static_cast<uint64_t>(asSigned);
                    // The original integer width is not known here, so a signed value that fits 32
                    // bits prints as 32 bits: -1 gives "FFFFFFFF". Values below INT32_MIN print
                    // all 16 digits.
                    if (!isUnsigned && asSigned >= INT32_MIN && asSigned <= INT32_MAX)
                        bits = static_cast<uint32_t>(static_cast<int32_t>(asSigned));
                    char buf[24];
                    std::snprintf(buf, sizeof buf, st.kind == 'X' ? "%llX" : "%llx",
                                  static_cast<unsigned long long>(bits));
                    std::string digits = buf;
                    if (st.precision > 0 && static_cast<int>(digits.size()) < st.precision)
                        digits.insert(0, st.precision - digits.size(), '0');
                    return digits;
                }
            case 'F':
                return FixedText(exact, st.precision < 0 ? 2 : st.precision, false);
            case 'N':
                return FixedText(exact, st.precision < 0 ? 2 : st.precision, true);
            case 'P': {
                Decimal d = exact;
                // Moving the point multiplies by 100, so 0.1234 gives "12.34 %". Zero is left
                // alone, because a point of 2 would make it print as "00".
                if (!d.IsZero()) d.point += 2;
                return FixedText(d, st.precision < 0 ? 2 : st.precision, true) + " %";
            }
            case 'E':
                return ScientificText(exact, st.precision < 0 ? 6 : st.precision, st.kind);
            case 'G':
                if (st.precision <= 0) return defaultText;
                return SignificantText(exact, st.precision);
            case 'R':
                return defaultText;
            default:
                break;
        }
    }
    // Letters without a case above arrive here as well and are read as pattern text.
    return CustomText(exact, format);
}

}  // namespace

// ---- public numeric text ----

std::string ToText(float value) {
    return DefaultFloat(value);
}
std::string ToText(double value) {
    return DefaultDouble(value);
}
std::string ToText(int32_t value) {
    return std::to_string(value);
}
std::string ToText(int64_t value) {
    return std::to_string(value);
}
std::string ToText(uint32_t value) {
    return std::to_string(value);
}
std::string ToText(uint64_t value) {
    return std::to_string(value);
}
std::string ToText(bool value) {
    return value ? "True" : "False";
}

std::string FormatNumber(int64_t value, std::string_view format) {
    return NumberText(FromSigned(value), format, true, value, false, 0, std::to_string(value));
}

std::string FormatNumber(uint64_t value, std::string_view format) {
    // The value travels in asUnsigned with isUnsigned set, so D and X also handle numbers above
    // INT64_MAX.
    return NumberText(FromUnsigned(value, false), format, true, 0, true, value, std::to_string(value));
}

std::string FormatNumber(double value, std::string_view format) {
    std::string text;
    if (NonFiniteText(value, text)) return text;
    if (format == "R" || format == "r") {
        // Shortest round trip; up to 15 digits laid out like the default text, longer ones like G17.
        if (value == 0.0) return "0";
        char buf[64];
        const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
        const std::string_view sci(buf, static_cast<size_t>(res.ptr - buf));
        // Counts the digits of the shortest text that reads back, then rounds the exact expansion
        // to that many: 0.1 needs one digit and prints "0.1".
        size_t digitCount = 0;
        for (size_t i = 0; i < sci.size() && sci[i] != 'e'; ++i)
            if (std::isdigit(static_cast<unsigned char>(sci[i]))) ++digitCount;
        Decimal d = FromDouble(value);
        RoundDigits(d, static_cast<int>(digitCount));
        return GeneralLayout(d, digitCount <= 15 ? 15 : 17);
    }
    Decimal d = FromDouble(value);
    // Without this, -0.0 would pick the negative section of a custom pattern and print "(0)" under
    // "0;(0)".
    if (value == 0.0) d.negative = false;
    return NumberText(d, format, false, 0, false, 0, DefaultDouble(value));
}

std::string FormatNumber(float value, std::string_view format) {
    std::string text;
    if (NonFiniteText(value, text)) return text;
    if (format == "R" || format == "r") {
        if (value == 0.0f) return "0";
        const Decimal d = ShortestFloat(value);
        // The wider limit lets longer values stay in fixed notation: 16777216 prints in full here,
        // unlike in the default text.
        return GeneralLayout(d, d.digits.size() <= 7 ? 7 : 9);
    }
    // Widening to double is exact, so formats see the float's true value: 0.1f under "F10" gives
    // "0.1000000015".
    Decimal d = FromDouble(static_cast<double>(value));
    if (value == 0.0f) d.negative = false;
    return NumberText(d, format, false, 0, false, 0, DefaultFloat(value));
}

// ---- arguments and composite formatting ----

std::string FormatArg::ToString(std::string_view format) const {
    // Dispatches on the stored type. The format reaches numbers and DateTime only; bool, string
    // and TimeSpan ignore it.
    return std::visit(
        [&](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, Signed>)
                return FormatNumber(v.v, format);
            else if constexpr (std::is_same_v<T, Unsigned>)
                return FormatNumber(v.v, format);
            else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>)
                return FormatNumber(v, format);
            else if constexpr (std::is_same_v<T, bool>)
                return v ? "True" : "False";
            else if constexpr (std::is_same_v<T, std::string>)
                return v;
            else if constexpr (std::is_same_v<T, DateTime>)
                return v.ToString(format);
            else
                return v.ToString();
        },
        value_);
}

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    size_t i = 0;
    const size_t n = format.size();
    while (i < n) {
        const char c = format[i];
        if (c == '}') {
            // "}}" is one brace; a stray one shows as written.
            out += '}';
            i += (i + 1 < n && format[i + 1] == '}') ? 2 : 1;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < n && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // A placeholder: {index[,alignment][:format]}
        size_t j = i + 1;
        auto skipSpaces = [&] {
            while (j < n && format[j] == ' ') ++j;
        };
        // Reads digits at j and moves j past them. It fails on no digits or on a tenth one; the
        // limit of nine keeps the value far from overflow.
        auto readInt = [&](int64_t& v) {
            const size_t start = j;
            v = 0;
            while (j < n && std::isdigit(static_cast<unsigned char>(format[j])) && j - start < 9)
                v = v * 10 + (format[j++] - '0');
            return j > start && !(j < n && std::isdigit(static_cast<unsigned char>(format[j])));
        };
        bool ok = true;
        int64_t index = 0, alignment = 0;
        std::string_view spec;
        ok = readInt(index);
        if (ok) {
            // Spaces may follow the index and surround the alignment, but not precede the index:
            // "{0 , 5}" is valid and "{ 0}" is not.
            skipSpaces();
            if (j < n && format[j] == ',') {
                ++j;
                skipSpaces();
                const bool left = j < n && format[j] == '-';
                if (left) ++j;
                ok = readInt(alignment);
                if (left) alignment = -alignment;
                skipSpaces();
            }
        }
        if (ok && j < n && format[j] == ':') {
            // Stops at either brace, so a '{' inside the specifier makes the placeholder
            // malformed.
            const size_t start = ++j;
            while (j < n && format[j] != '}' && format[j] != '{') ++j;
            spec = format.substr(start, j - start);
        }
        if (!ok || j >= n || format[j] != '}') {
            // Malformed: the brace shows as written and the text after it reads on as plain text.
            out += '{';
            // Only the brace is consumed, so a valid placeholder further on still works: "{x{0}"
            // prints "{x" followed by argument 0.
            ++i;
            continue;
        }
        ++j;
        if (index >= static_cast<int64_t>(args.size())) {
            out.append(format.substr(i, j - i));
            i = j;
            continue;
        }
        std::string text = args[static_cast<size_t>(index)].ToString(spec);
        // Counts chars, not visible characters. A negative alignment pads on the right, so "ab"
        // under "{0,-4}" gives "ab" and two spaces; longer text is never cut.
        const size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
        if (text.size() < width) {
            if (alignment > 0)
                text.insert(0, width - text.size(), ' ');
            else
                text.append(width - text.size(), ' ');
        }
        // The argument's text is not scanned again, so braces inside it stay as they are.
        out += text;
        i = j;
    }
    return out;
}

// ---- GUID text ----

namespace {

struct GuidSource {
    // Guards both fields below; hold it while reading or changing them.
    std::mutex mutex;
    bool seeded = false;
    uint64_t state = 0;
};

GuidSource& Guids() {
    // Built on first call, which the language makes thread-safe, and shared by seeding and
    // drawing.
    static GuidSource source;
    return source;
}

// The caller must hold g.mutex. The state advances by a fixed step with unsigned wraparound and
// the result is a mix of the new state alone, so equal seeds give equal sequences.
uint64_t NextGuidBits(GuidSource& g) {
    uint64_t z = (g.state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

void SeedGuidSource(uint64_t seed) {
    GuidSource& g = Guids();
    std::lock_guard lock(g.mutex);
    g.state = seed;
    // Keeps NewGuidText from replacing this seed with a random one. Seeding again with the same
    // value restarts the same sequence.
    g.seeded = true;
}

std::string NewGuidText() {
    GuidSource& g = Guids();
    uint64_t hi, lo;
    {
        // Both halves are drawn under one lock, so with several threads each GUID still gets two
        // consecutive outputs.
        std::lock_guard lock(g.mutex);
        if (!g.seeded) {
            std::random_device device;
            const uint64_t now =
                static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
            g.state = (static_cast<uint64_t>(device()) << 32 ^ device()) ^ now;
            g.seeded = true;
        }
        hi = NextGuidBits(g);
        lo = NextGuidBits(g);
    }
    // Bits 12 to 15 of hi are the first hex digit of the third group; the top two bits of lo limit
    // the first digit of the fourth group to 8, 9, a or b.
    hi = (hi & ~0xF000ull) | 0x4000ull;                         // version 4
    lo = (lo & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;  // variant 10xx
    char buf[40];
    // The text is 32 hex digits and 4 dashes, 36 characters plus the terminator, which fits the
    // 40-byte buffer.
    std::snprintf(buf, sizeof buf, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(hi >> 32),
                  static_cast<unsigned>((hi >> 16) & 0xFFFF), static_cast<unsigned>(hi & 0xFFFF),
                  static_cast<unsigned>(lo >> 48), static_cast<unsigned long long>(lo & 0xFFFFFFFFFFFFull));
    return buf;
}

}  // namespace engine
