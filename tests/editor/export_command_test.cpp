// File > Export... (911): the sign on screen through the export dialog, as the type chosen or
// named, in the colours of the palette in use; the file dialogs' checks and a failed write said.

#include <QImage>

#include "editor/main_frame.h"
#include "model/parts.h"
#include "model/text_codec.h"
#include "tests/editor/batch_editor_fixture.h"
#include "tests/file_bytes.h"
#include "tests/small_disk.h"

namespace placardo::test {
namespace {

using namespace dlg;

class ExportCommand : public BatchEditorTest {
protected:
    void SetUp() override {
        BatchEditorTest::SetUp();
        Sign& s = ctx().sign;
        s.part = 1;
        CopyText(s.background, "11 Cobalt Blue");
        s.numLines = 1;
        CopyText(s.lineText[0], "Office 12");
        s.lineMargin[0] = 0.5f;
        s.lineBaseline[0] = 1.0f;
        s.lineSize[0] = 0.5f;
        // Adjusted in the colour dialog: the export takes the palette in use.
        ColorEntry& blue = ctx().colors.colors[GetColorIndex(ctx().colors, "11 Cobalt Blue")];
        blue.red = 10.0f;
        blue.green = 20.0f;
        blue.blue = 30.0f;
    }
};

TEST_F(ExportCommand, WritesTheSignOnScreenAsTheTypeChosenOrNamed) {
    dialogs.Then("ExportDialog", [](DialogDriver& d) {
        EXPECT_EQ(d.Selection(kExportType), 0) << "SVG first";
        EXPECT_EQ(d.Text(kFileName), "*.svg");
        d.Choose(kExportType, 2);
        EXPECT_EQ(d.Text(kFileName), "*.png");
        d.Type(kFileName, "door");
        d.Click(kFileOk);
    });
    Send(911);
    ExpectAllDialogsScripted();
    EXPECT_TRUE(boxes.shown.empty());
    const QImage png(QString::fromStdString(Path("door.png")));
    ASSERT_EQ(png.size(), QSize(1230, 1230)) << "4.1 in at 300 dpi";
    EXPECT_EQ(png.pixel(5, 5) & 0xFFFFFF, 0x0A141Eu);

    // The type last chosen comes first; a name ending in another type's extension is that type.
    dialogs.Then("ExportDialog", [](DialogDriver& d) {
        EXPECT_EQ(d.Selection(kExportType), 2);
        d.Click(kExportBleed);
        d.Type(kFileName, "door.SVG");
        d.Click(kFileOk);
    });
    Send(911);
    const std::string svg = Slurp(Path("door.SVG"));
    EXPECT_NE(svg.find("width=\"4.43333in\" height=\"4.43333in\""), std::string::npos)
        << svg.substr(0, 300);
    EXPECT_NE(svg.find(">Office 12</text>"), std::string::npos);
    EXPECT_NE(svg.find("fill=\"#0a141e\""), std::string::npos);

    // A name with another ending takes the type's; an existing file asks first.
    dialogs.Then("ExportDialog", [](DialogDriver& d) {
        EXPECT_EQ(d.Selection(kExportType), 0);
        EXPECT_TRUE(d.Checked(kExportBleed));
        d.Choose(kExportType, 1);
        d.Type(kFileName, "door.v2");
        d.Click(kFileOk);
    });
    Send(911);
    EXPECT_EQ(Slurp(Path("door.v2.pdf")).rfind("%PDF", 0), 0u);
    bool stayedOpen = false;
    boxes.answers = {BoxAnswer::No};
    dialogs.Then("ExportDialog", [&](DialogDriver& d) {
        d.Type(kFileName, "door.SVG");
        d.Click(kFileOk);
        stayedOpen = d.IsOpen();
        d.Click(kFileCancel);
    });
    Send(911);
    ExpectAllDialogsScripted();
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(TakeShown(), std::vector<std::string>{"Overwrite door.SVG?"});
    EXPECT_EQ(Slurp(Path("door.SVG")), svg);
}

TEST_F(ExportCommand, AFailedWriteIsSaidAndKeepsThePreviousFile) {
    SmallDisk disk(16);
    PLACARDO_NEED_DISK(disk);
    ctx().batch.directory = disk.path("");
    Put(disk.path("door.pdf"), "the previous export");
    disk.Fill();
    boxes.answers = {BoxAnswer::Yes};
    dialogs.Then("ExportDialog", [](DialogDriver& d) {
        d.Choose(kExportType, 1);
        d.Type(kFileName, "door");
        d.Click(kFileOk);
    });
    Send(911);
    const std::vector<std::string> shown = TakeShown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], "Overwrite door.pdf?");
    EXPECT_NE(shown[1].find("No space left on device"), std::string::npos) << shown[1];
    EXPECT_EQ(Slurp(disk.path("door.pdf")), "the previous export");
}

}  // namespace
}  // namespace placardo::test
