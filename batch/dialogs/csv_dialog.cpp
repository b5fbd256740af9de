/*
 * Shows the first rows of a CSV file and lets the user choose the delimiter, whether row 1 is a
 * header, and the column for each text line. AskCsvColumns opens the file to learn its delimiter,
 * reads the preview with FirstRows and hands both to CsvColumnsProcedure. There the rows determine
 * the columns on offer, and each change redraws the lists from rows_ and columns_. A new delimiter
 * reads the file again and starts the assignment over. The caller's options are written only on
 * OK.
 */
#include "batch/dialogs/csv_dialog.h"

#include <algorithm>
#include <array>
#include <vector>

#include "batch/csv_file.h"
#include "batch/text_encoding.h"
#include "platform/dialog.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs.h"
#include "translations/ui_language.h"

namespace placardo {
namespace {

using namespace dlg;

// Cells shown of a row in the list of first rows.
constexpr std::size_t kShownCells = 12;

// The position in this table is also the position in the delimiter list, since OnInitDialog adds
// the names in this order and ChooseDelimiter indexes the table with the selection.
struct DelimiterChoice {
    char delimiter;
    const char* name;
};
constexpr std::array<DelimiterChoice, 3> kDelimiterChoices = {
    {{',', QT_TRANSLATE_NOOP("Placardo", "Comma")},
     {';', QT_TRANSLATE_NOOP("Placardo", "Semicolon")},
     {'\t', QT_TRANSLATE_NOOP("Placardo", "Tab")}}};

// The first rows that hold text, split by `delimiter` and read in the named encoding ("" for
// UTF-8 or Windows-1252 by row); false with the reason when the file cannot be read.
bool FirstRows(const std::string& csvPath, char delimiter, const std::string& encodingName,
               std::vector<CsvRow>& rows, std::string& error) {
    rows.clear();
    std::shared_ptr<const TextEncoding> encoding;
    if (!OpenEncoding(encodingName, encoding, error)) return false;
    auto file = OpenCsvFile(csvPath, delimiter, error, encoding);
    if (!file) return false;
    CsvRow row;
    // Empty rows are passed over without counting, so a file with three blank rows and then six
    // filled ones still shows all six. A shorter file just gives fewer rows.
    while (static_cast<int>(rows.size()) < kCsvPreviewRows && file->NextRow(row, error))
        if (!row.Empty()) rows.push_back(row);
    // The loop also ends when NextRow gives no further row, so the text in error is what tells a
    // failure from the end of the file. Callers pass in an empty error.
    return error.empty();
}

// Holds csvPath and options by reference, so both must outlive the dialog. Columns are counted
// from 0 in columns_, from 1 in the labels and in options. lines must be at least 1, because Fill
// reads the entry of the selected line.
class CsvColumnsProcedure final : public DialogProcedure {
public:
    CsvColumnsProcedure(MessageBoxes& boxes, const std::string& csvPath, char delimiter,
                        std::vector<CsvRow> rows, int lines, CsvOptions& options)
        : boxes_(boxes),
          csvPath_(csvPath),
          delimiter_(delimiter),
          rows_(std::move(rows)),
          columns_(static_cast<std::size_t>(lines), -1),
          options_(options) {
        Offer();
    }

    void OnInitDialog(Dialog& dlg) override {
        for (const DelimiterChoice& choice : kDelimiterChoices)
            dlg.AddString(kCsvDelimiter, Translated("Placardo", choice.name));
        ShowRows(dlg);
    }

    void OnCommand(Dialog& dlg, int id, Notification code) override {
        const int line = std::max(dlg.GetCurSel(kCsvLines), 0);
        if (id == kCsvDelimiter && code == Notification::SelChange) {
            ChooseDelimiter(dlg);
        } else if (id == kCsvHeader && code == Notification::Clicked) {
            // The labels depend on the header box, so both lists are rebuilt; the assignments in
            // columns_ stay.
            Fill(dlg, line);
        } else if (id == kCsvLines && code == Notification::SelChange) {
            // Entry 0 of the column list is the design's text, so positions are one higher than
            // columns: -1 selects entry 0 and column 2 selects entry 3.
            dlg.SetCurSel(kCsvColumn,
                          static_cast<int>(columns_[static_cast<std::size_t>(line)] + 1));
        } else if (id == kCsvColumn && code == Notification::SelChange) {
            columns_[static_cast<std::size_t>(line)] = dlg.GetCurSel(kCsvColumn) - 1;
            Fill(dlg, line);
        } else if (id == kCsvOk) {
            options_.delimiter = delimiter_;
            options_.header = dlg.IsDlgButtonChecked(kCsvHeader);
            options_.columns.clear();
            // One entry is written for every line, even an unassigned one, so that positions keep
            // matching lines. Assignments 0, -1, 2 become "1", "", "3".
            for (const long column : columns_)
                options_.columns.push_back(column < 0 ? "" : std::to_string(column + 1));
            dlg.EndDialog(1);
        } else if (id == kCsvCancel) {
            dlg.EndDialog(0);
        }
    }

private:
    // Column k for line k, as far as the rows reach.
    void Offer() {
        widest_ = 0;
        for (const CsvRow& row : rows_) widest_ = std::max(widest_, row.columns);
        widest_ = std::min(widest_, kCsvOfferedColumns);
        // With three columns and five lines this gives 0, 1, 2, -1, -1: the last two lines keep
        // the design's text.
        for (std::size_t i = 0; i < columns_.size(); ++i)
            columns_[i] = static_cast<long>(i) < widest_ ? static_cast<long>(i) : -1;
    }

    // The rows as the delimiter splits them, whether the first names the columns (as guessed),
    // and the lines filled from the columns in order.
    void ShowRows(Dialog& dlg) {
        const auto chosen =
            std::find_if(kDelimiterChoices.begin(), kDelimiterChoices.end(),
                         [this](const DelimiterChoice& c) { return c.delimiter == delimiter_; });
        dlg.SetCurSel(kCsvDelimiter, chosen == kDelimiterChoices.end()
                                         ? -1
                                         : static_cast<int>(chosen - kDelimiterChoices.begin()));
        dlg.ResetContent(kCsvRows);
        for (const CsvRow& row : rows_) {
            std::string item;
            for (std::size_t k = 0; k < std::min(row.cells.size(), kShownCells); ++k)
                item += (k == 0 ? "" : " | ") + row.cells[k].text;
            // A row of 14 cells shows the first 12 and then the dots.
            if (row.cells.size() > kShownCells) item += " | ...";
            dlg.AddString(kCsvRows, item);
        }
        // Must come before Fill, which reads this box for its labels and for the note on which
        // rows become signs.
        dlg.CheckDlgButton(kCsvHeader, GuessHeader(rows_));
        Fill(dlg, 0);
    }

    void ChooseDelimiter(Dialog& dlg) {
        const int k = dlg.GetCurSel(kCsvDelimiter);
        if (k < 0 || k >= static_cast<int>(kDelimiterChoices.size())) return;
        const char delimiter = kDelimiterChoices[static_cast<std::size_t>(k)].delimiter;
        std::vector<CsvRow> rows;
        std::string error;
        // Reads into a local vector, so on failure delimiter_ and rows_ still belong together and
        // ShowRows puts the former delimiter back in the list.
        if (!FirstRows(csvPath_, delimiter, options_.encoding, rows, error)) {
            boxes_.Show(&dlg, {error, Translated("Placardo", "Error"), BoxIcon::Exclamation,
                               BoxButtons::Ok});
            ShowRows(dlg);
            return;
        }
        delimiter_ = delimiter;
        rows_ = std::move(rows);
        // Offer works from the new rows_ and replaces every assignment made so far, since column
        // numbers mean something else under another delimiter.
        Offer();
        ShowRows(dlg);
    }

    // "Name, column 2" from the first row when it holds the names, else "column 2".
    std::string ColumnLabel(const Dialog& dlg, long column) const {
        const auto k = static_cast<std::size_t>(column);
        // Row 1 may have fewer cells than the widest row, so the index is checked before its name
        // is used; a column without a name falls back to its number.
        if (dlg.IsDlgButtonChecked(kCsvHeader) && !rows_.empty() && k < rows_[0].cells.size() &&
            !rows_[0].cells[k].text.empty())
            return WithArg(WithArg(Translated("Placardo", "%1, column %2"), rows_[0].cells[k].text),
                           std::to_string(column + 1));
        return WithArg(Translated("Placardo", "column %1"), std::to_string(column + 1));
    }

    // Both lists again, with `line` selected, and which rows become signs.
    void Fill(Dialog& dlg, int line) {
        const bool header = dlg.IsDlgButtonChecked(kCsvHeader);
        dlg.SetItemText(kCsvSigns,
                        header ? Translated("Placardo",
                                            "Row 1 names the columns; the rows below it "
                                            "become signs.")
                               : Translated("Placardo", "Every row becomes a sign, row 1 too."));
        dlg.ResetContent(kCsvColumn);
        dlg.AddString(kCsvColumn, Translated("Placardo", "(the design's text)"));
        for (long k = 0; k < widest_; ++k) dlg.AddString(kCsvColumn, ColumnLabel(dlg, k));
        dlg.ResetContent(kCsvLines);
        for (std::size_t i = 0; i < columns_.size(); ++i)
            dlg.AddString(kCsvLines,
                          WithArg(Translated("Placardo", "Line %1: "), std::to_string(i + 1)) +
                              (columns_[i] < 0 ? Translated("Placardo", "the design's text")
                                               : ColumnLabel(dlg, columns_[i])));
        // ResetContent emptied both lists, so the selections are set again, and only after the
        // entries are back.
        dlg.SetCurSel(kCsvLines, line);
        dlg.SetCurSel(kCsvColumn, static_cast<int>(columns_[static_cast<std::size_t>(line)] + 1));
    }

    MessageBoxes& boxes_;
    const std::string& csvPath_;
    char delimiter_;
    std::vector<CsvRow> rows_;
    std::vector<long> columns_;  // of each line, -1 for the design's text
    long widest_ = 0;
    CsvOptions& options_;
};

}  // namespace

// The file is opened here for its delimiter, and FirstRows opens it anew with that delimiter, so
// the preview begins at the first row.
int AskCsvColumns(FileDialogHost& host, const std::string& csvPath, int lines,
                  CsvOptions& options) {
    std::string error;
    auto file = OpenCsvFile(csvPath, options.delimiter, error);
    std::vector<CsvRow> rows;
    if (!file || !FirstRows(csvPath, file->delimiter(), options.encoding, rows, error)) {
        host.boxes.Show(host.owner, {error, Translated("Placardo", "Error"), BoxIcon::Exclamation,
                                     BoxButtons::Ok});
        return 0;
    }
    CsvColumnsProcedure procedure(host.boxes, csvPath, file->delimiter(), std::move(rows), lines,
                                  options);
    return host.dialogs.Run(host.owner, *FindDialogTemplate("CsvColumnsDialog"), procedure);
}

}  // namespace placardo
