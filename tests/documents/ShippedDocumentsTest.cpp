// The documents the build installs: each one is well-formed rich text with something to
// read, and the code that "Code.rtf" quotes still stands in the program's source.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ui/LayoutWork.h"
#include "ui/RichText.h"

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const char* const Shipped[] = {"Help/Introduction.rtf", "Help/Scenario.rtf", "Help/Rules.rtf", "Help/Analysis.rtf",
                               "Help/Code.rtf",         "Help/Printing.rtf", "Readme.rtf"};

// Braces balance, never close more than they opened, and the document group closes at
// the end of the file (a hand-written slip would silently swallow or leak formatting).
::testing::AssertionResult wellFormed(const std::string& rtf) {
    int depth = 0;
    std::size_t closedAt = std::string::npos;
    for (std::size_t i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\\') {
            ++i;  // an escaped character, or the first letter of a control word
        } else if (rtf[i] == '{') {
            if (closedAt != std::string::npos) return ::testing::AssertionFailure() << "text after the document at " << i;
            ++depth;
        } else if (rtf[i] == '}') {
            if (--depth < 0) return ::testing::AssertionFailure() << "a brace closes nothing at " << i;
            if (depth == 0) closedAt = i;
        }
    }
    if (depth != 0) return ::testing::AssertionFailure() << depth << " groups left open";
    if (rtf.find_first_not_of(" \r\n", closedAt + 1) != std::string::npos)
        return ::testing::AssertionFailure() << "text after the document";
    return ::testing::AssertionSuccess();
}

TEST(ShippedDocuments, AreWellFormedRichTextWithTextToRead) {
    for (const char* name : Shipped) {
        SCOPED_TRACE(name);
        const std::string rtf = readFile(std::string(KORVANE_ASSETS_DIR) + "/" + name);
        ASSERT_TRUE(rtf.starts_with("{\\rtf1")) << "missing or not RTF";
        EXPECT_TRUE(wellFormed(rtf));
        const ui::RichDocument doc = ui::parseRtf(rtf);
        // Shown whole, with room to spare under what a view is given to lay out.
        EXPECT_FALSE(doc.cut);
        EXPECT_LT(ui::layoutWorkOf(doc), ui::MaxLayoutWork / 2);
        const std::string text = doc.plainText();
        EXPECT_GT(text.size(), 300u);
        EXPECT_EQ(text.find("\xEF\xBF\xBD"), std::string::npos) << "a character that could not be decoded";
        EXPECT_EQ(text.find('\\'), std::string::npos) << "a control word shown as text";
    }
}

// White space, line breaks included, counts as one blank: the document may break a long
// line to fit its window.
std::string squeezed(const std::string& s) {
    std::string out;
    std::istringstream words(s);
    for (std::string w; words >> w;) out += (out.empty() ? "" : " ") + w;
    return out;
}

bool isCode(const ui::RichParagraph& p) {
    if (p.runs.empty()) return false;
    for (const auto& r : p.runs)
        if (r.fontName != "Courier New") return false;
    return true;
}

struct Quote {
    std::string file;  // named in the text just before the code
    std::string code;
};

// The runs of code paragraphs (blank lines inside them included), each with the source
// file that the paragraph before it names.
std::vector<Quote> quotesOf(const ui::RichDocument& doc) {
    static const std::regex sourceName(R"(([a-z]+/[A-Za-z]+\.(cpp|h)))");
    std::vector<Quote> quotes;
    std::string lastNamed;
    bool inCode = false;
    for (const auto& p : doc.paragraphs) {
        std::string text;
        for (const auto& r : p.runs) text += r.text;
        if (isCode(p)) {
            if (!inCode) quotes.push_back({lastNamed, ""});
            quotes.back().code += text + "\n";
            inCode = true;
        } else if (!text.empty() || !inCode) {
            inCode = false;
            std::smatch m;
            if (std::regex_search(text, m, sourceName)) lastNamed = m[1];
        }
    }
    return quotes;
}

TEST(ShippedDocuments, CodeDocumentQuotesTheSourceAsItStands) {
    const ui::RichDocument doc = ui::parseRtf(readFile(std::string(KORVANE_ASSETS_DIR) + "/Help/Code.rtf"));
    const std::vector<Quote> quotes = quotesOf(doc);
    std::string all;
    for (const Quote& q : quotes) {
        SCOPED_TRACE(q.code);
        ASSERT_FALSE(q.file.empty()) << "no source file named before the code";
        const std::string source = readFile(std::string(KORVANE_SOURCE_DIR) + "/" + q.file);
        ASSERT_FALSE(source.empty()) << q.file;
        EXPECT_NE(squeezed(source).find(squeezed(q.code)), std::string::npos) << "no longer stands in " << q.file;
        all += q.code;
    }
    // The integration step and the pre-run are what the document is for.
    for (const char* whole : {"void ballisticStepThroughX(", "void ballisticStepRest(", "void ballisticStep(",
                              "float advance(", "void Korvane::PreRunFlight("})
        EXPECT_NE(all.find(whole), std::string::npos) << whole;
}

}  // namespace
