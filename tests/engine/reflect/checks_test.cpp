/*
 * Registers rules about whole objects with Check and tests when ReadFields runs them. A rule
 * returns an empty string when it is kept and otherwise the message, which ends up in the
 * ReadContext behind the path of the object that broke it. Spans sit in a list inside a shelf and
 * LabelledShelf derives from Shelf, so one read can run the rules of nested records, of the base
 * and of the class itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/codecs.h"
#include "engine/reflect/object_fields.h"
#include "engine/reflect/type_builder.h"
#include "test_support.h"

namespace checks_fixture {

// A range whose ends must be in order: no one field can see that.
struct Span {
  FG_RECORD(Span)
  int low = 0;
  int high = 0;
};

FG_DEFINE_TYPE(Span) {
  // Equal ends pass, and so does a default Span, since 0 <= 0.
  type.Field("low", &Span::low).Field("high", &Span::high).Check([](const Span& span) {
    return span.low <= span.high ? std::string() : "low must not be above high";
  });
}

class Shelf : public engine::Reflected {
  FG_REFLECTED(Shelf, engine::Reflected)

 public:
  std::vector<Span> spans;
};

FG_DEFINE_TYPE(Shelf) {
  type.Field("spans", &Shelf::spans).Check([](const Shelf& shelf) {
    return shelf.spans.empty() ? "a shelf needs at least one span" : "";
  });
}

class LabelledShelf final : public Shelf {
  FG_REFLECTED(LabelledShelf, Shelf)

 public:
  std::string label;
};

// Registers only what this class adds; the spans field and its rule come from Shelf.
FG_DEFINE_TYPE(LabelledShelf) {
  type.Field("label", &LabelledShelf::label).Check([](const LabelledShelf& shelf) {
    return shelf.label.empty() ? "a labelled shelf needs its label" : "";
  });
}

namespace {

struct CheckCase {
  const char* name;
  const char* fields;
  std::vector<std::string> errors;
};

TEST(Checks, RunAfterARead_NamingThePlaceOfWhatBrokeThem) {
  // In ARecordInAList the first span names only low, so high stays at its default 0 and 1 <= 0
  // fails; the second fails on 3 <= 2.
  const CheckCase cases[] = {
      {"AllKept", R"({"label": "tools", "spans": [{"low": 1, "high": 2}]})", {}},
      {"ARecordInAList",
       R"({"label": "tools", "spans": [{"low": 1}, {"low": 3, "high": 2}]})",
       {"shelf.json: /spans/0: low must not be above high",
        "shelf.json: /spans/1: low must not be above high"}},
      // The base's rule first, then the class's own.
      {"BaseAndOwnRules",
       R"({"spans": []})",
       {"shelf.json: /: a shelf needs at least one span",
        "shelf.json: /: a labelled shelf needs its label"}},
      // The unreadable field is the problem; the rules of what holds it are not checked.
      {"AFieldThatCannotBeRead",
       R"({"label": 3, "spans": []})",
       {"shelf.json: /label: expected a string, found the number 3"}},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::ReadContext context("shelf.json");
    // A new shelf and context for each case, so that no value or error carries over from the one
    // before.
    LabelledShelf shelf;
    engine::ReadFields(shelf, fixture::ParseOrFail(c.fields), context);
    EXPECT_EQ(context.errors(), c.errors);
  }
}

// Reads onto an object that already has values. The JSON names only the label, so the span {1, 2}
// stays and the base's rule is still met.
TEST(Checks, AnOverrideIsCheckedWithTheValuesItDidNotName) {
  LabelledShelf shelf;
  shelf.label = "tools";
  shelf.spans.push_back({1, 2});
  engine::ReadContext keeps("override.json");
  engine::ReadFields(shelf, fixture::ParseOrFail(R"({"label": "pots"})"), keeps);
  EXPECT_TRUE(keeps.errors().empty()) << testing::PrintToString(keeps.errors());

  // A second context, so that its errors are those of this read alone. The empty label is a valid
  // string and gets past the codec; it is the rule that refuses it.
  engine::ReadContext breaks("override.json");
  engine::ReadFields(shelf, fixture::ParseOrFail(R"({"label": ""})"), breaks);
  EXPECT_EQ(breaks.errors(),
            std::vector<std::string>{"override.json: /: a labelled shelf needs its label"});
}

}  // namespace
}  // namespace checks_fixture
