/*
 * Lays out a decimal number by a format of digit placeholders, literals and scaling signs. Apply
 * splits the format at its semicolons into at most three sections (first, negative, zero) and has
 * Analyse count what each one asks for. Prepared then scales and rounds the number for the chosen
 * section, and Render walks that section's text again to write the digits. Faults are found only
 * while splitting and analysing, so Render relies on both having succeeded.
 */
#include "game/framework/custom_numeric_format.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace flockguard {
namespace {

constexpr std::string_view kPerMille = "\u2030";

// One section of the format, with what its placeholders ask of the number.
struct Section {
  std::string_view text;
  int integerPlaceholders = 0;
  // In "#00" this is 1, so at least 3 - 1 = 2 digits are written.
  int firstIntegerZero = -1;  // among the integer placeholders; -1: none
  int fractionPlaceholders = 0;
  int lastFractionZero = -1;  // among the fraction placeholders; -1: none
  // Set by a comma between integer placeholders, as in "#,0".
  bool groups = false;
  int scale = 0;  // a power of ten
};

bool IsQuote(char c) {
  return c == '\'' || c == '"';
}

// The end of the literal that starts at `i` (an escape or a quoted text), or npos when a quote is
// not closed.
std::size_t LiteralEnd(std::string_view text, std::size_t i) {
  // The cap covers a backslash that ends the text, with nothing after it to escape.
  if (text[i] == '\\') return std::min(i + 2, text.size());
  const auto close = text.find(text[i], i + 1);
  return close == std::string_view::npos ? close : close + 1;
}

// Literals are skipped whole, so a semicolon inside one does not split. Unclosed quotes are
// refused here, which lets Analyse and Render use LiteralEnd without testing for npos.
bool SplitSections(std::string_view format, std::vector<std::string_view>& sections,
                   std::string& fault) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < format.size();) {
    const char c = format[i];
    if (c == '\\' || IsQuote(c)) {
      const auto end = LiteralEnd(format, i);
      if (end == std::string_view::npos) {
        fault = fmt::format("the quote at {} is not closed", i);
        return false;
      }
      i = end;
      continue;
    }
    if (c == ';') {
      sections.push_back(format.substr(start, i - start));
      start = i + 1;
    }
    ++i;
  }
  sections.push_back(format.substr(start));
  // Sections past the third mean nothing.
  if (sections.size() > 3) sections.resize(3);
  return true;
}

bool Analyse(std::string_view text, Section& section, std::string& fault) {
  section.text = text;
  bool inFraction = false;
  bool sawIntegerDigit = false;
  int pendingCommas = 0;
  const auto scaleByCommas = [&] {
    // Commas still pending at the point or the end divide by a thousand each: "0,," gives a scale
    // of -6. Those with no digit placeholder before them are dropped.
    if (sawIntegerDigit) section.scale -= 3 * pendingCommas;
    pendingCommas = 0;
  };
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '\\' || IsQuote(c)) {
      i = LiteralEnd(text, i);
      continue;
    }
    if (c == '0' || c == '#') {
      if (inFraction) {
        if (c == '0') section.lastFractionZero = section.fractionPlaceholders;
        ++section.fractionPlaceholders;
      } else {
        if (pendingCommas > 0 && sawIntegerDigit) section.groups = true;
        pendingCommas = 0;
        if (c == '0' && section.firstIntegerZero < 0)
          section.firstIntegerZero = section.integerPlaceholders;
        ++section.integerPlaceholders;
        sawIntegerDigit = true;
      }
    } else if (c == '.' && !inFraction) {
      scaleByCommas();
      inFraction = true;
    } else if (c == ',' && !inFraction) {
      ++pendingCommas;
    } else if (c == '%') {
      section.scale += 2;
    } else if (text.substr(i).starts_with(kPerMille)) {
      section.scale += 3;
      i += kPerMille.size();
      continue;
    } else if ((c == 'E' || c == 'e') && i + 1 < text.size()) {
      // Only a 0 after the E, with or without a sign between, makes an exponent; "E2" stays plain
      // text.
      std::size_t next = i + 1;
      if (text[next] == '+' || text[next] == '-') ++next;
      if (next < text.size() && text[next] == '0') {
        fault = fmt::format(
            "the exponent at {} asks for a scientific layout, which custom formats "
            "do not offer here (use \"E\")",
            i);
        return false;
      }
    }
    ++i;
  }
  if (!inFraction) scaleByCommas();
  return true;
}

// `number` is already scaled and rounded to the section's decimals.
std::string Render(const Section& section, const DecimalDigits& number) {
  const std::string digits = number.IntegerPart();
  const int minimum =
      section.firstIntegerZero < 0 ? 0 : section.integerPlaceholders - section.firstIntegerZero;
  // For 1234 in "#-##", length is 4 and offset 4 - 3 = 1: the first placeholder writes positions 0
  // to 1, the others one each, giving "12-34".
  const int length = std::max(static_cast<int>(digits.size()), minimum);
  const std::string padded = std::string(length - digits.size(), '0') + digits;
  // Digits beyond the placeholders all go where the first placeholder stands.
  const int offset = length - section.integerPlaceholders;

  const std::string fraction = number.FractionPart(section.fractionPlaceholders);
  // Only zeros under a trailing "#" are dropped: 1.50 in "0.0#" keeps one decimal and gives "1.5".
  int kept = section.fractionPlaceholders;
  while (kept > section.lastFractionZero + 1 && fraction[kept - 1] == '0')
    --kept;

  std::string text;
  const auto emitIntegerDigit = [&](int position) {
    text += padded[position];
    // Counts the digits still to come, padding included, so 5 in "0,000" gives "0,005".
    const int after = length - 1 - position;
    if (section.groups && after > 0 && after % 3 == 0) text += ',';
  };
  const auto emitAllIntegerDigits = [&] {
    for (int position = 0; position < length; ++position)
      emitIntegerDigit(position);
  };

  bool inFraction = false;
  int integerIndex = 0;
  int fractionIndex = 0;
  const std::string_view format = section.text;
  for (std::size_t i = 0; i < format.size();) {
    const char c = format[i];
    if (c == '\\') {
      if (i + 1 < format.size()) text += format[i + 1];
      i += 2;
      continue;
    }
    if (IsQuote(c)) {
      const auto end = LiteralEnd(format, i);
      // `end` is one past the closing quote, so the length leaves out both quotes.
      text += format.substr(i + 1, end - i - 2);
      i = end;
      continue;
    }
    if (c == '0' || c == '#') {
      if (inFraction) {
        if (fractionIndex < kept) text += fraction[fractionIndex];
        ++fractionIndex;
      } else {
        // Negative when the number has fewer digits than there are placeholders; the loop then
        // writes nothing for this one.
        const int last = integerIndex + offset;
        for (int position = std::max(integerIndex == 0 ? 0 : last, 0); position <= last; ++position)
          emitIntegerDigit(position);
        ++integerIndex;
      }
    } else if (c == '.') {
      if (!inFraction) {
        // With no integer placeholder to carry them, the digits go in front of the point: 12.5 in
        // ".00" gives "12.50".
        if (section.integerPlaceholders == 0) emitAllIntegerDigits();
        if (kept > 0) text += '.';
        inFraction = true;
      }
    } else if (c != ',') {
      // Percent and per mille signs arrive here too: they scale the number and are also printed.
      text += c;
    }
    ++i;
  }
  return text;
}

// Scaling must precede rounding, so that the decimals kept are those shown: 0.1234 in "0.0%"
// becomes 12.34, then 12.3.
DecimalDigits Prepared(const Section& section, DecimalDigits number) {
  if (!number.IsZero()) number.exponent += section.scale;
  number.RoundToDecimals(section.fractionPlaceholders);
  return number;
}

}  // namespace

bool CustomNumericFormat::Apply(std::string_view format, DecimalDigits number, std::string& text,
                                std::string& fault) {
  std::vector<std::string_view> texts;
  if (!SplitSections(format, texts, fault)) return false;
  std::vector<Section> sections(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (!Analyse(texts[i], sections[i], fault)) return false;
  }

  // An empty negative section leaves negatives to the first one, minus sign and all.
  const bool ownNegative = number.negative && sections.size() >= 2 && !texts[1].empty();
  const Section& chosen = ownNegative ? sections[1] : sections[0];
  DecimalDigits shown = Prepared(chosen, number);
  // Tested after rounding, so 0.004 in "0.00;;zero" counts as zero and prints "zero".
  if (shown.IsZero() && sections.size() == 3 && !texts[2].empty()) {
    text = Render(sections[2], Prepared(sections[2], shown));
    return true;
  }
  text = Render(chosen, shown);
  // A negative section writes its own sign if it wants one. Under the first section, a value
  // rounded to zero loses its minus: -0.4 in "0" gives "0".
  if (!ownNegative && shown.negative && !shown.IsZero()) text.insert(text.begin(), '-');
  return true;
}

}  // namespace flockguard
