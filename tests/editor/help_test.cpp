// The Help menu: F1 and Placardo Help show the keys the menu offers, where the settings live and
// a way to the manual page; About names the program and its version.

#include <QDir>
#include <set>
#include <string>

#include "editor/main_frame.h"
#include "platform/menu_template.h"
#include "resources/command_ids.h"
#include "tests/editor/editor_fixture.h"

namespace placardo::test {
namespace {

// Swaps the context's openUrl for a recorder, so that the manual button can be pressed without
// opening anything on the desktop. The answers to a dialog are queued in dialogs before
// SendCommand runs the command, and the checks follow once the command has returned. The two tests
// share only the fixture's state, set up afresh for each.
class HelpTest : public EditorTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenPartSixAtScaleOne());
        ctx().openUrl = [this](const std::string& url) {
            opened.push_back(url);
            return desktopOpens;
        };
    }

    std::vector<std::string> opened;
    bool desktopOpens = true;
};

TEST_F(HelpTest, HelpListsTheMenusKeysTheSettingsFolderAndOpensTheManualPage) {
    ASSERT_TRUE(ctx().windows.ghMenu->Available(cmd::kHelp));
    const auto& shortcut = ctx().windows.ghMenu->Find(cmd::kHelp)->shortcut;
    ASSERT_TRUE(shortcut.has_value());
    EXPECT_TRUE(KeysOf(*shortcut).contains(QKeySequence(Qt::Key_F1)));
    std::set<std::string> keys;
    std::string folder;
    // Must be queued before the command is sent. The lambda writes through references to keys and
    // folder, which the checks read after the dialog has closed.
    dialogs.Then("HelpDialog", [&](DialogDriver& d) {
        for (int i = 0; i < d.Count(dlg::kHelpKeys); ++i)
            keys.insert(d.ItemText(dlg::kHelpKeys, i));
        folder = d.Text(dlg::kHelpFolder);
        d.Click(dlg::kHelpManual);
        // The second click meets an openUrl that answers false. Both clicks record the page, but
        // only the failed one may bring up a box: two entries in opened, one in boxes.shown.
        desktopOpens = false;
        d.Click(dlg::kHelpManual);
        d.Click(dlg::kHelpClose);
    });
    editor->main().SendCommand(cmd::kHelp);
    ASSERT_EQ(dialogs.shown, std::vector<std::string>{"HelpDialog"});
    for (const char* key : {"Ctrl+S\tSave", "Ctrl+P\tPrint", "Del\tDelete", "Ctrl+Z\tUnDo",
                            "Ctrl+Q\tExit Placardo", "Ctrl+O\tOpen Batch", "F1\tPlacardo Help"})
        EXPECT_TRUE(keys.contains(key)) << key;
    EXPECT_EQ(QDir(QString::fromStdString(folder)), QDir(dir.path()));
    EXPECT_EQ(opened, (std::vector<std::string>{"man:placardo(1)", "man:placardo(1)"}));
    ASSERT_EQ(boxes.shown.size(), 1u) << "said only when nothing opens the page";
    EXPECT_NE(boxes.shown[0].text.find("man placardo"), std::string::npos);
}

TEST_F(HelpTest, AboutNamesTheProgramAndItsVersion) {
    editor->main().SendCommand(cmd::kAbout);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].caption, "About Placardo");
    // rfind from position 0 can match only at the very start, so 0 means the text begins with the
    // name and version; found further in, they would give npos.
    EXPECT_EQ(boxes.shown[0].text.rfind(std::string("Placardo ") + PLACARDO_VERSION, 0), 0u);
}

}  // namespace
}  // namespace placardo::test
