/*
 * Splits script lines into words and turns them into commands, refusing a bad line with an error
 * that names the script, the line and the reason. Nothing is played here: the cases fail while
 * being read.
 */
#include "playtest/script.h"

#include <sstream>

#include "app/command_line.h"
#include "support/world_test.h"

namespace playtest {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Words, QuotesKeepSpacesAndCommentSigns) {
    // A quoted part joins the text next to it into one word. An unquoted # ends a word and starts
    // a comment, where a lone quote does no harm, and the carriage return at the end is ignored.
    Words words(R"(  "Char 1"/Chest	"No. #2 \"B\"" plain# a "comment)"
                "\r");
    EXPECT_EQ(words.Text("first"), "Char 1/Chest");
    // Verbatim keeps the quotes and escapes that Text would remove.
    EXPECT_EQ(words.Verbatim("plain"), R"("No. #2 \"B\"")");
    EXPECT_EQ(words.Text("third"), "plain");
    EXPECT_TRUE(words.AtEnd());
}

TEST(ScriptReader, ABadLineIsRefusedWithItsNumberAndTheReason) {
    const std::pair<std::string, std::string> cases[] = {
        {"fly", "no command 'fly'"},
        {"wait", "SECONDS is missing"},
        {"wait -1", "'-1'"},
        {"wait nan", "'nan'"},
        {"wait 1s", "'1s'"},
        {"click Accept Stamp", "'Stamp' is a word too many"},
        {"click \"Accept", "quote"},
        {"press Any", "'Any'"},
        {"focus maybe", "'maybe'"},
        {"expect level == 1", "'level'"},
        {"expect /level = 1", "'='"},
        {"expect /held == Bat", "JSON"},
        {"expect /level == 1 within 2", "'within'"},
        {"until /level == 1", "SECONDS is missing"},
    };
    for (const auto& [line, reason] : cases) {
        // The comment and the blank line are skipped but counted, which makes the bad line number
        // 3.
        std::istringstream text("# fine\n\n" + line);
        ScriptReader reader(text, "a.play");
        EXPECT_THAT([&] { reader.Next(); },
                    ThrowsMessage<app::UsageError>(AllOf(HasSubstr("a.play, line 3"), HasSubstr(reason))))
            << line;
    }
}

}  // namespace
}  // namespace playtest
