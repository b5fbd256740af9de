#pragma once
// The control ids of the editor's dialog templates, shared by the templates and their
// procedures.

namespace placardo::dlg {

// "TextDialog"
inline constexpr int kTextFont = 1001;
inline constexpr int kTextStyle = 1002;
inline constexpr int kTextSize = 1003;
inline constexpr int kTextMargin = 1004;
inline constexpr int kTextBaseline = 1005;
inline constexpr int kTextLeft = 1006;
inline constexpr int kTextCenter = 1007;
inline constexpr int kTextRight = 1008;
inline constexpr int kTextText = 1009;
inline constexpr int kTextOk = 1010;
inline constexpr int kTextCancel = 1011;
inline constexpr int kTextColor = 1012;

// "ColorDialog"; the swatch and the bars are child windows of the dialog, painted at fixed
// pixel positions.
inline constexpr int kColorOk = 2001;
inline constexpr int kColorCancel = 2002;
inline constexpr int kColorReset = 2003;
inline constexpr int kColorRedValue = 2004;
inline constexpr int kColorGreenValue = 2005;
inline constexpr int kColorBlueValue = 2006;
inline constexpr int kColorList = 2011;
inline constexpr int kColorBrush = 2020;
inline constexpr int kColorRed = 2021;
inline constexpr int kColorGreen = 2022;
inline constexpr int kColorBlue = 2023;

// "RuleDialog"; the colour sample is painted by the dialog at fixed pixels.
inline constexpr int kRuleTop = 3001;
inline constexpr int kRuleLeft = 3002;
inline constexpr int kRuleRight = 3003;
inline constexpr int kRuleBottom = 3004;
inline constexpr int kRuleColor = 3005;
inline constexpr int kRuleOk = 3006;
inline constexpr int kRuleCancel = 3007;
inline constexpr int kRuleSample = 3020;

// "SymbolDialog"; the preview square is painted by the dialog at fixed pixels.
inline constexpr int kSymbolType = 4001;
inline constexpr int kSymbolList = 4005;
inline constexpr int kSymbolSize = 4006;
inline constexpr int kSymbolMargin = 4007;
inline constexpr int kSymbolBaseline = 4008;
inline constexpr int kSymbolLeft = 4009;
inline constexpr int kSymbolCenter = 4010;
inline constexpr int kSymbolRight = 4011;
inline constexpr int kSymbolColor = 4012;
inline constexpr int kSymbolOk = 4013;
inline constexpr int kSymbolCancel = 4014;
inline constexpr int kSymbolPreview = 4020;
// Shown with the "LOGO" category: adds a logo drawn from a picture to the library.
inline constexpr int kSymbolAddLogo = 25001;

// "AddLogoDialog": a picture made into a logo, shown before it joins the library.
inline constexpr int kLogoPicture = 5100;  // the logo as it will print
inline constexpr int kLogoAbout = 5101;    // how it was made and what it draws otherwise
inline constexpr int kLogoName = 5102;
inline constexpr int kLogoColours = 5103;  // a bitmap's most colours, as the tool's --colours
inline constexpr int kLogoOk = 5104;
inline constexpr int kLogoCancel = 5105;

// "TextPartDialog"
inline constexpr int kPartOk = 902;
inline constexpr int kPartCancel = 903;
inline constexpr int kPartList = 904;

// "PageSetUpDialog" (3) and "PageSetUpMDialog" (4), "Page Alignment"; the sketch is painted by
// the dialog at fixed pixels.
inline constexpr int kAlignX = 201;
inline constexpr int kAlignY = 202;
inline constexpr int kAlignOk = 203;
inline constexpr int kAlignCancel = 204;
inline constexpr int kAlignSketch = 205;
inline constexpr int kAlignTestSheet = 23201;  // "Print Test Sheet"
inline constexpr int kAlignNowX = 23202;       // the margins that corrections have built up
inline constexpr int kAlignNowY = 23203;

// 31, 32 and 44: the insert position; 1 and 2 are OK and Cancel of every paper dialog.
inline constexpr int kPaperOk = 1;
inline constexpr int kPaperCancel = 2;
inline constexpr int kPositionPrompt = 118;
inline constexpr int kPosition4First = 110;  // 110..113 "Position 1".."Position 4"
inline constexpr int kPosition4Last = 113;
inline constexpr int kPosition2First = 114;  // 114, 115 "Position 1", "Position 2"
inline constexpr int kPosition2Last = 115;
inline constexpr int kPositionNumber = 119;

// "Text1Dialog" (7): paper type, crop lines, paper source.
inline constexpr int kOrinInserts = 120;
inline constexpr int kSeikoLegal = 121;
inline constexpr int kCropGroup = 122;
inline constexpr int kCropYes = 123;
inline constexpr int kCropNo = 124;
inline constexpr int kPaperTypeGroup = 125;
inline constexpr int kPaperBin = 126;
inline constexpr int kManualFeed = 127;
inline constexpr int kPaperSourceGroup = 128;

// 36, "Printing...": modeless while a job runs.
inline constexpr int kPrintingText = 122;
// 37, "Select Batch Source"
inline constexpr int kBatchSourceOk = 1;
inline constexpr int kBatchSourceCancel = 2;
inline constexpr int kManualEntry = 120;
inline constexpr int kTextFileSource = 121;
inline constexpr int kBatchSourceLabel = 122;

// "CsvColumnsDialog": the first rows of a CSV file and the column of each text line.
inline constexpr int kCsvRows = 27001;
inline constexpr int kCsvHeader = 27002;
inline constexpr int kCsvLines = 27003;
inline constexpr int kCsvColumn = 27004;
inline constexpr int kCsvOk = 27005;
inline constexpr int kCsvCancel = 27006;
inline constexpr int kCsvDelimiter = 27007;
inline constexpr int kCsvSigns = 27008;

// "EncodingDialog": the character set of a data file that is not UTF-8.
inline constexpr int kEncodingText = 28001;
inline constexpr int kEncodingList = 28002;
inline constexpr int kEncodingOk = 28003;
inline constexpr int kEncodingCancel = 28004;

// 38 "File Open" and 39 "File Save As"
inline constexpr int kFileOk = 1;
inline constexpr int kFileCancel = 2;
inline constexpr int kFileName = 40;
inline constexpr int kDirectoryPath = 41;
inline constexpr int kFileList = 42;
inline constexpr int kDirectoryList = 43;

// "ExportDialog": the file dialog with the type to export as and the bleed.
inline constexpr int kExportType = 24001;
inline constexpr int kExportBleed = 24002;

// "PrintPreviewDialog": the sheets of a job before it is printed.
inline constexpr int kPreviewSheet = 23001;   // the picture, as large as the window lets it be
inline constexpr int kPreviewNumber = 23002;  // "Sheet 1 of 3"
inline constexpr int kPreviewPrevious = 23003;
inline constexpr int kPreviewNext = 23004;
inline constexpr int kPreviewPrint = 23005;
inline constexpr int kPreviewClose = 23006;

// "PrintBatchDialog": which signs of a batch, and how many of each.
inline constexpr int kBatchAllSigns = 23101;
inline constexpr int kBatchSomeSigns = 23102;
inline constexpr int kBatchSignList = 23103;
inline constexpr int kBatchCopies = 23104;
inline constexpr int kBatchPrint = 23105;
inline constexpr int kBatchPreview = 23106;
inline constexpr int kBatchCancel = 23107;
inline constexpr int kBatchCount = 23108;  // "The batch holds 12 signs."
inline constexpr int kBatchCollate = 23109;
inline constexpr int kBatchMirror = 23110;

// "CustomPartsDialog": the user's own parts, each definition's fields and its sheet drawn.
inline constexpr int kPartsList = 26001;
inline constexpr int kPartsName = 26002;
inline constexpr int kPartsPaper = 26003;
inline constexpr int kPartsOrientation = 26004;
inline constexpr int kPartsInsert = 26005;
inline constexpr int kPartsGrid = 26006;
inline constexpr int kPartsOrigin = 26007;
inline constexpr int kPartsStep = 26008;
inline constexpr int kPartsCorners = 26009;
inline constexpr int kPartsRadius = 26010;
inline constexpr int kPartsSheet = 26011;   // the sheet, its positions numbered
inline constexpr int kPartsStatus = 26012;  // what the sheet holds, or why it cannot print
inline constexpr int kPartsAdd = 26013;
inline constexpr int kPartsSave = 26014;
inline constexpr int kPartsRemove = 26015;
inline constexpr int kPartsNewSign = 26016;
inline constexpr int kPartsClose = 26017;
inline constexpr int kPartsGlabelsFile = 26018;  // a gLabels template file, and its template
inline constexpr int kPartsGlabelsTemplate = 26019;
inline constexpr int kPartsGlabelsRead = 26020;  // fills the fields from that template
// "HelpDialog": the keys, where the files live, and the manual page.
inline constexpr int kHelpKeys = 24301;    // one key a row, with what it does
inline constexpr int kHelpFolder = 24302;  // the settings folder
inline constexpr int kHelpManual = 24303;
inline constexpr int kHelpClose = 24304;

// 21000, "Working...": modeless while long work on a batch file runs.
inline constexpr int kWorkingDialog = 21000;
inline constexpr int kWorkingText = 21001;
inline constexpr int kWorkingCancel = 21002;

}  // namespace placardo::dlg
