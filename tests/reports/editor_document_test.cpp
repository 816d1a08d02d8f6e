/*
 * Tests EditorDocument saving, Save As, the close question and loadEditorText, with a scripted
 * prompter that supplies answers and chosen paths and records every dialog and message shown. Each
 * test starts with an empty current report and a fresh Data folder under a temporary home.
 * FakeText supplies the editor's content as plain text and as rich text. A document with a folder
 * saves there, one without a folder saves into the Data folder after asking about overwriting, and
 * an untitled one goes through the Save As dialog.
 */
#include "reports/editor_document.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/prompt/scripted_prompter.h"
#include "reports/current_report.h"
#include "support/test_support.h"

namespace vexa::reports {
namespace {

namespace fs = std::filesystem;

// Serves one fixed text; richText wraps it in a single left-aligned paragraph holding a single
// run, so the rich path writes the same words as the plain path.
class FakeText : public EditorText {
 public:
  explicit FakeText(std::string t) : text(std::move(t)) {}
  std::string plainText() const override { return text; }
  RtfDocument richText() const override {
    RtfDocument d;
    RtfRun run;
    run.text = text;
    d.paragraphs.push_back({RtfAlign::Left, 0, 0, {run}});
    return d;
  }
  std::string text;
};

class EditorDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clears the shared current report so report text saved by one test cannot match the
    // expectations of the next.
    currentReport() = {};
    data_ = home_.path() / "Data";
    fs::create_directories(data_);
  }
  test::TempHome home_;
  ScriptedPrompter prompter_;
  fs::path data_;
  FakeText text_{"line 1\nline 2"};
};

TEST_F(EditorDocumentTest, SaveWritesIntoTheDocumentsOwnFolder) {
  const fs::path other = home_.path() / "elsewhere";
  fs::create_directories(other);
  test::writeFile(other / "Report.TXT", "old");
  // The path lies outside the Data folder, so the save must land beside the original file and
  // leave the Data folder empty.
  EditorDocument doc((other / "Report.TXT").string(), data_);
  EXPECT_EQ(doc.shortFileName(), "Report.TXT");
  // Marks the document as changed so the check after saving shows that a successful save clears
  // the flag.
  doc.setLCHANGE(true);
  ASSERT_TRUE(doc.saveFile(text_));
  EXPECT_EQ(test::readFile(other / "Report.TXT"), "line 1\r\nline 2");
  EXPECT_FALSE(fs::exists(data_ / "Report.TXT"));
  EXPECT_FALSE(doc.hasUnsavedChanges());
  ASSERT_EQ(prompter_.shown().size(), 1u);
  EXPECT_EQ(prompter_.shown()[0].kind, "status");
  EXPECT_EQ(prompter_.shown()[0].text, "File saved successfully!");
}

TEST_F(EditorDocumentTest, SaveOfTheCurrentReportUpdatesItsText) {
  const fs::path report = home_.path() / "Ration.TXT";
  // The written file becomes the current report, so saving it copies the CR LF text into
  // currentReport().reportText.
  ASSERT_TRUE(writeReportFile(report, "old\r\n"));
  EditorDocument doc(report.string(), data_);
  ASSERT_TRUE(doc.saveFile(text_));
  EXPECT_EQ(currentReport().reportText, "line 1\r\nline 2");
  // Another text file saved leaves the current report alone.
  EditorDocument other((home_.path() / "Other.TXT").string(), data_);
  ASSERT_TRUE(other.saveFile(FakeText("x")));
  EXPECT_EQ(currentReport().reportText, "line 1\r\nline 2");
}

TEST_F(EditorDocumentTest, RtfNamesAreSavedAsRichText) {
  EditorDocument doc((home_.path() / "Notes.rtf").string(), data_);
  ASSERT_TRUE(doc.saveFile(text_));
  const auto back = readRtf(test::readFile(home_.path() / "Notes.rtf"));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->plainText(), "line 1\nline 2");
}

TEST_F(EditorDocumentTest, FailedSaveIsReportedAndTheDocumentStaysChanged) {
  // The folder "gone" is never created, so the write fails, the flag stays set and one error
  // message is shown.
  EditorDocument doc((home_.path() / "gone" / "Report.TXT").string(), data_);
  doc.setLCHANGE(true);
  EXPECT_FALSE(doc.saveFile(text_));
  EXPECT_TRUE(doc.hasUnsavedChanges());
  ASSERT_EQ(prompter_.messages().size(), 1u);
  EXPECT_NE(prompter_.messages()[0].find("Report.TXT could not be saved"), std::string::npos);
  EXPECT_EQ(prompter_.shown()[0].caption, "Error...");
}

TEST_F(EditorDocumentTest, DocumentWithoutFolderAsksBeforeOverwritingInTheDataFolder) {
  test::writeFile(data_ / "Report.TXT", "keep");
  EditorDocument doc("Report.TXT", data_);
  // A No answer must leave the existing "keep" content untouched; the later Yes lets the same call
  // overwrite it.
  prompter_.answer(Answer::No);
  EXPECT_FALSE(doc.saveFile(text_));
  EXPECT_EQ(test::readFile(data_ / "Report.TXT"), "keep");
  prompter_.answer(Answer::Yes);
  EXPECT_TRUE(doc.saveFile(text_));
  EXPECT_EQ(test::readFile(data_ / "Report.TXT"), "line 1\r\nline 2");
  EXPECT_EQ(prompter_.shown()[0].text, "Report.TXT The file is available.\n\nOverwrite?");
}

// A typed extension is kept, and a name without one takes the filter's extension: "NoExt" under
// filter 0 becomes "NoExt.RTF" and is rich. "lower.rtf" under filter 0 stays plain text, while
// "Rich.RTF" under the TXT filter is rich.
TEST_F(EditorDocumentTest, SaveAsCases) {
  struct Case {
    std::string typed;
    int filter;  // the file type left selected: 0 "*.RTF", 1 "*.TXT"
    std::string written;
    bool rich;
  };
  for (const Case& c :
       {Case{"Plain.TXT", 0, "Plain.TXT", false}, Case{"NoExt", 0, "NoExt.RTF", true},
        Case{"NoExt2", 1, "NoExt2.TXT", false}, Case{"lower.rtf", 0, "lower.rtf", false},
        Case{"Rich.RTF", 1, "Rich.RTF", true}}) {
    SCOPED_TRACE(c.typed);
    EditorDocument doc("Untitled1", data_);
    doc.setLCHANGE(true);
    prompter_.path((data_ / c.typed).string(), c.filter);
    ASSERT_EQ(doc.saveFileAs(text_), EditorDocument::SaveAs::Saved);
    EXPECT_EQ(doc.shortFileName(), c.written);
    EXPECT_FALSE(doc.hasUnsavedChanges());
    const std::string bytes = test::readFile(data_ / c.written);
    // rfind with position 0 tests only for the prefix, so this is true exactly when the file
    // starts with the RTF header.
    EXPECT_EQ(bytes.rfind("{\\rtf1", 0) == 0, c.rich);
  }
}

TEST_F(EditorDocumentTest, SaveAsOntoAnExistingFileAnsweredNoChangesNothing) {
  test::writeFile(data_ / "Taken.TXT", "keep");
  EditorDocument doc("Untitled2", data_);
  doc.setLCHANGE(true);
  // path returns the prompter, so the chosen file and the No answer are queued in one expression.
  prompter_.path((data_ / "Taken.TXT").string()).answer(Answer::No);
  EXPECT_EQ(doc.saveFileAs(text_), EditorDocument::SaveAs::Refused);
  EXPECT_EQ(test::readFile(data_ / "Taken.TXT"), "keep");
  EXPECT_EQ(doc.shortFileName(), "Untitled2");
  EXPECT_TRUE(doc.hasUnsavedChanges());
  EXPECT_EQ(prompter_.shown().back().caption, "Warning...");
  EXPECT_EQ(prompter_.shown().back().buttons, MsgButtons::YesNo);
}

TEST_F(EditorDocumentTest, UntitledSaveWithCancelledDialogKeepsTheChange) {
  EditorDocument doc("Untitled3", data_);
  doc.setLCHANGE(true);
  // A nullopt path plays a cancelled Save As dialog; saveFile then returns false and the change
  // stays pending.
  prompter_.path(std::nullopt);
  EXPECT_FALSE(doc.saveFile(text_));
  EXPECT_TRUE(doc.hasUnsavedChanges());
  ASSERT_EQ(prompter_.shown().size(), 1u);
  EXPECT_EQ(prompter_.shown()[0].kind, "save");
  EXPECT_EQ(prompter_.shown()[0].caption, "Save As");
}

TEST_F(EditorDocumentTest, CloseQuestion) {
  EditorDocument doc("Untitled4", data_);
  // An unchanged document closes at once and shows no dialog.
  EXPECT_TRUE(doc.askToSave(text_));  // unchanged: no question
  EXPECT_TRUE(prompter_.shown().empty());
  doc.setLCHANGE(true);
  prompter_.answer(Answer::Cancel);
  EXPECT_FALSE(doc.askToSave(text_));
  EXPECT_EQ(prompter_.shown().back().text,
            " The text in the Untitled4 file has changed.\n\nDo you want to save?");
  EXPECT_EQ(prompter_.shown().back().buttons, MsgButtons::YesNoCancel);
  prompter_.answer(Answer::No);
  EXPECT_TRUE(doc.askToSave(text_));
  // Yes, then a cancelled Save As: the window stays open with its text.
  prompter_.answer(Answer::Yes).path(std::nullopt);
  EXPECT_FALSE(doc.askToSave(text_));
  EXPECT_TRUE(doc.hasUnsavedChanges());
  prompter_.answer(Answer::Yes).path((data_ / "Kept.TXT").string());
  EXPECT_TRUE(doc.askToSave(text_));
  EXPECT_TRUE(fs::exists(data_ / "Kept.TXT"));
}

TEST_F(EditorDocumentTest, LoadingDocuments) {
  // An untitled name loads without any file behind it.
  EXPECT_TRUE(loadEditorText("Untitled5"));
  test::writeFile(home_.path() / "a.TXT", "one\r\ntwo\r\n");
  auto a = loadEditorText((home_.path() / "a.TXT").string());
  ASSERT_TRUE(a);
  // CR LF in the file is turned into LF for the editor.
  EXPECT_EQ(a->plain, "one\ntwo\n");
  EXPECT_FALSE(a->rich);
  // The current report is shown as held in memory.
  ASSERT_TRUE(writeReportFile(home_.path() / "r.TXT", "on disk"));
  currentReport().reportText = "in memory\r\n";
  // For the current report, the text held in memory wins over the file on disk.
  EXPECT_EQ(loadEditorText((home_.path() / "r.TXT").string())->plain, "in memory\n");
  // Empty, missing and damaged files are refused with a message.
  test::writeFile(home_.path() / "empty.TXT", "");
  EXPECT_FALSE(loadEditorText((home_.path() / "empty.TXT").string()));
  EXPECT_FALSE(loadEditorText((home_.path() / "missing.TXT").string()));
  test::writeFile(home_.path() / "bad.RTF", "not rich text");
  EXPECT_FALSE(loadEditorText((home_.path() / "bad.RTF").string()));
  // Each refusal adds one message naming only the file name, in the order the loads were tried.
  EXPECT_EQ(prompter_.messages(), (std::vector<std::string>{"empty.TXT file cannot be read...",
                                                            "missing.TXT file cannot be read...",
                                                            "bad.RTF file cannot be read..."}));
}

}  // namespace
}  // namespace vexa::reports
