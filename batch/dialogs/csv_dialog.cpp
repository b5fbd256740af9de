#include "batch/dialogs/csv_dialog.h"

#include <algorithm>
#include <vector>

#include "batch/csv_file.h"
#include "batch/text_encoding.h"
#include "platform/dialog.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs.h"

namespace placardo {
namespace {

using namespace dlg;

// Cells shown of a row in the list of first rows.
constexpr std::size_t kShownCells = 12;

class CsvColumnsProcedure final : public DialogProcedure {
public:
    CsvColumnsProcedure(std::vector<CsvRow> rows, int lines, CsvOptions& options)
        : rows_(std::move(rows)), columns_(static_cast<std::size_t>(lines), -1), options_(options) {
        for (const CsvRow& row : rows_) widest_ = std::max(widest_, row.columns);
        widest_ = std::min(widest_, kCsvOfferedColumns);
        for (std::size_t i = 0; i < columns_.size(); ++i)
            if (static_cast<long>(i) < widest_) columns_[i] = static_cast<long>(i);
    }

    void OnInitDialog(Dialog& dlg) override {
        for (const CsvRow& row : rows_) {
            std::string item;
            for (std::size_t k = 0; k < std::min(row.cells.size(), kShownCells); ++k)
                item += (k == 0 ? "" : " | ") + row.cells[k].text;
            if (row.cells.size() > kShownCells) item += " | ...";
            dlg.AddString(kCsvRows, item);
        }
        dlg.CheckDlgButton(kCsvHeader, options_.header);
        Fill(dlg, 0);
    }

    void OnCommand(Dialog& dlg, int id, Notification code) override {
        const int line = std::max(dlg.GetCurSel(kCsvLines), 0);
        if (id == kCsvHeader && code == Notification::Clicked) {
            Fill(dlg, line);
        } else if (id == kCsvLines && code == Notification::SelChange) {
            dlg.SetCurSel(kCsvColumn,
                          static_cast<int>(columns_[static_cast<std::size_t>(line)] + 1));
        } else if (id == kCsvColumn && code == Notification::SelChange) {
            columns_[static_cast<std::size_t>(line)] = dlg.GetCurSel(kCsvColumn) - 1;
            Fill(dlg, line);
        } else if (id == kCsvOk) {
            options_.header = dlg.IsDlgButtonChecked(kCsvHeader);
            options_.columns.clear();
            for (const long column : columns_)
                options_.columns.push_back(column < 0 ? "" : std::to_string(column + 1));
            dlg.EndDialog(1);
        } else if (id == kCsvCancel) {
            dlg.EndDialog(0);
        }
    }

private:
    // "Name, column 2" from the first row when it holds the names, else "column 2".
    std::string ColumnLabel(const Dialog& dlg, long column) const {
        const auto k = static_cast<std::size_t>(column);
        if (dlg.IsDlgButtonChecked(kCsvHeader) && !rows_.empty() && k < rows_[0].cells.size() &&
            !rows_[0].cells[k].text.empty())
            return rows_[0].cells[k].text + ", column " + std::to_string(column + 1);
        return "column " + std::to_string(column + 1);
    }

    // Both lists again, with `line` selected.
    void Fill(Dialog& dlg, int line) {
        dlg.ResetContent(kCsvColumn);
        dlg.AddString(kCsvColumn, "(the design's text)");
        for (long k = 0; k < widest_; ++k) dlg.AddString(kCsvColumn, ColumnLabel(dlg, k));
        dlg.ResetContent(kCsvLines);
        for (std::size_t i = 0; i < columns_.size(); ++i)
            dlg.AddString(kCsvLines, "Line " + std::to_string(i + 1) + ": " +
                                         (columns_[i] < 0 ? std::string("the design's text")
                                                          : ColumnLabel(dlg, columns_[i])));
        dlg.SetCurSel(kCsvLines, line);
        dlg.SetCurSel(kCsvColumn, static_cast<int>(columns_[static_cast<std::size_t>(line)] + 1));
    }

    std::vector<CsvRow> rows_;
    std::vector<long> columns_;  // of each line, -1 for the design's text
    long widest_ = 0;
    CsvOptions& options_;
};

}  // namespace

int AskCsvColumns(FileDialogHost& host, const std::string& csvPath, int lines,
                  CsvOptions& options) {
    std::string error;
    std::vector<CsvRow> rows;
    std::shared_ptr<const TextEncoding> encoding;
    auto file = OpenEncoding(options.encoding, encoding, error)
                    ? OpenCsvFile(csvPath, options.delimiter, error, encoding)
                    : std::nullopt;
    if (file) {
        CsvRow row;
        while (static_cast<int>(rows.size()) < kCsvPreviewRows && file->NextRow(row, error))
            if (!row.Empty()) rows.push_back(row);
    }
    if (!error.empty()) {
        host.boxes.Show(host.owner, {error, "Error", BoxIcon::Exclamation, BoxButtons::Ok});
        return 0;
    }
    options.delimiter = file->delimiter();
    CsvColumnsProcedure procedure(std::move(rows), lines, options);
    return host.dialogs.Run(host.owner, *FindDialogTemplate("CsvColumnsDialog"), procedure);
}

}  // namespace placardo
