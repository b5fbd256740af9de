// Printing a batch into a PDF file at scale. The job reads each record from the working file and
// draws it through the print renderers and the symbol interpreter; the floor beside it writes
// the same pages with a bare QPdfWriter and QPainter: the rectangles, texts, filled polygons and
// stroked paths the job drew, worked out beforehand, with each sign's own texts. Each sign has
// three lines, a rule and a pictogram of one family: an arrow (straight fill and thin outline),
// Smoking (fills and thin outlines with curves), Handicapped (curved fills) and the Alarm (many
// rings and rounded rays). 1 000 signs of NR 50 (10 to a sheet) of each, and of PLMS16 (18 to a
// sheet); the job must stay near the floor in time and in bytes. 10 000 and 100 000 signs of the
// arrow: linear in the signs and flat in memory. `BM_PrintInstructions` prints 100 and 300 signs
// once each, for callgrind.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "batch/record_file.h"
#include "batch/record_store.h"
#include "bench/peak_memory.h"
#include "bench/per_item.h"
#include "bench/targets.h"
#include "model/catalogue.h"
#include "model/logo_library.h"
#include "model/palette.h"
#include "model/parts.h"
#include "model/text_codec.h"
#include "platform/qt_color.h"
#include "platform/qt_font.h"
#include "print/pdf_device.h"
#include "print/print_job.h"
#include "symbols/svg_logo.h"
#include "tests/print/recording_device.h"

namespace placardo {
namespace {

constexpr int16_t kTenUp = 11;      // NR 50
constexpr int16_t kEighteenUp = 6;  // PLMS16
constexpr int kLines = 3;
constexpr long kSigns = 1000;

// What a sign carries besides its texts: a pictogram by its name in its category's list, or the
// benchmark's own logo.
struct Pictogram {
    const char* name;
    int16_t category;
    const char* listed;
    int lines = kLines;
    long signs = kSigns;  // in a timed batch
};
constexpr Pictogram kPictograms[] = {
    {"Arrow Down", 0, "Arrow Down    RS-101"},
    {"Smoking", 0, "Smoking    RS-151"},
    {"Handicapped", 0, "Handicapped    RS-130"},
    {"Alarm", 5, "Alarm"},
    // The busiest program of each category drawn later.
    {"Stretcher", 1, "Stretcher"},
    {"Assembly Point", 2, "Assembly Point"},
    {"Bicycle", 3, "Bicycle"},
    {"Computer Room", 4, "Computer Room"},
    {"Lockers", 7, "Lockers"},
    // A company's logo from an SVG whose name is set in text: glyph outlines, curves and all.
    {"a logo with text", kLogoCategory, "Acme", kLines, 100},
    {"Arrow Down and 10 lines", 0, "Arrow Down    RS-101", 10},
};
constexpr int kArrow = 0;
constexpr int kHandicapped = 2;

// The logo library of the run: the one logo, converted as `logo add` converts it.
void UseBenchmarkLogo() {
    static const bool loaded = [] {
        QFile file(QStringLiteral(PLACARDO_BENCH_DATA "/logos/text_logo.svg"));
        std::string error;
        const auto program = file.open(QIODevice::ReadOnly)
                                 ? ConvertSvgLogo(file.readAll(), false, error)
                                 : std::nullopt;
        if (!program) std::abort();
        LogoLibrary library;
        library.logos.push_back(
            std::make_shared<const Logo>(Logo{"Acme", program->width, program->text}));
        SetLogoLibrary(std::move(library));
        return true;
    }();
    (void)loaded;
}

int16_t IndexOf(const Pictogram& p) {
    if (p.category == kLogoCategory) UseBenchmarkLogo();
    for (int16_t i = 0; i < CategorySize(p.category); ++i)
        if (std::string_view(GetSymbolType(p.category)[i]) == p.listed) return i;
    std::abort();
}

std::string LineText(long sign, int line) {
    switch (line) {
        case 0:
            return "Room " + std::to_string(100 + sign);
        case 1:
            return "Accounts";
        case 2:
            return "Floor " + std::to_string(1 + sign / 100);
        default:
            return "Desk " + std::to_string(line - 2) + " of room " + std::to_string(100 + sign);
    }
}

// A door plate: the room centred above two smaller lines, a rule under the room and the
// pictogram at the right end; further lines, small, in two columns between them.
Sign DoorPlate(int16_t part, int pictogram, long n) {
    const Pictogram& p = kPictograms[pictogram];
    Sign s = EmptySign();
    InitSign(s, "Arial");
    ApplyStartupColors(s);
    s.part = part;
    const float h = PartHeight(part);
    const float w = PartWidth(part);
    CopyText(s.background, "11 Cobalt Blue");
    s.numLines = static_cast<int16_t>(p.lines);
    for (int i = 0; i < p.lines; ++i) {
        CopyText(s.lineText[i], LineText(n, i));
        CopyText(s.lineColor[i], "01 White");
        if (i < kLines) {
            s.lineSize[i] = h * (i == 0 ? 0.3f : 0.18f);
            s.lineBaseline[i] = h * (0.33f + 0.3f * static_cast<float>(i));
            s.lineJustify[i] = static_cast<int16_t>(i == 0 ? 2 : 0);
            s.lineMargin[i] = i == 0 ? w / 2 : 0.1f;
        } else {
            const int k = i - kLines;
            s.lineSize[i] = h * 0.1f;
            s.lineBaseline[i] = h * (0.45f + 0.12f * static_cast<float>(k / 2));
            s.lineMargin[i] = k % 2 == 0 ? w * 0.3f : w * 0.55f;
        }
    }
    s.numRules = 1;
    s.rules[0] = {h * 0.4f, h * 0.43f, 0.1f, w - h - 0.1f, 0};
    CopyText(s.ruleColor[0], "01 White");
    s.numSymbols = 1;
    s.symbolCategory[0] = p.category;
    s.symbolIndex[0] = IndexOf(p);
    s.symbolSize[0] = h * 0.8f;
    s.symbolMargin[0] = w - h * 0.9f;
    s.symbolBaseline[0] = h * 0.9f;
    CopyText(s.symbolColor[0], "01 White");
    return s;
}

PrintOptions Options() { return {}; }

int16_t PartArg(const benchmark::State& state) { return static_cast<int16_t>(state.range(0)); }
int PictogramArg(const benchmark::State& state) { return static_cast<int>(state.range(1)); }
long SignsOf(const benchmark::State& state) { return static_cast<long>(state.range(2)); }

void Report(benchmark::State& state, long signs, const QString& pdf, const QString& bare,
            double peakMegabytes) {
    state.counters["signs"] = static_cast<double>(signs);
    bench::PerItem(state, "per_sign", static_cast<double>(signs));
    const auto bytes = [signs](const QString& path) {
        return static_cast<double>(QFileInfo(path).size()) / static_cast<double>(signs);
    };
    state.counters["pdf_bytes_per_sign"] = bytes(pdf);
    state.counters["bare_bytes_per_sign"] = bytes(bare);
    state.counters["bytes_to_bare"] = bytes(pdf) / bytes(bare);
    state.counters["peak_MB"] = peakMegabytes;
}

// What the job draws on a sheet, as a bare program would draw it: QPainter's shapes in device
// units and the fonts made once. Only the texts change from sheet to sheet.
class BareSheet {
public:
    BareSheet(int16_t part, int pictogram) {
        test::RecordingDevice device;
        device.keepsCurves = true;  // as the PDF writer is given them
        std::vector<std::size_t> ends;
        PrintMonitor monitor;
        monitor.keepGoing = [&] {
            ends.push_back(device.page(0).Calls().size());
            return true;
        };
        const ReadSignFn read = [part, pictogram](SignIndex index, Sign& sign, std::string&) {
            if (index >= SheetCapacity(part)) return false;
            sign = DoorPlate(part, pictogram, index);
            return true;
        };
        Sign last = EmptySign();
        if (!PrintBatch(read, SheetCapacity(part), last, FactoryPalette(), Options(), {}, device,
                        monitor)
                 .ok)
            std::abort();
        std::size_t begin = 0;
        for (const std::size_t end : ends) {
            slots_.emplace_back();
            for (std::size_t k = begin; k < end; ++k)
                std::visit([this](const auto& c) { Add(c); }, device.page(0).Calls()[k]);
            begin = end;
        }
    }

    void Draw(QPainter& painter, int slot, long sign) const {
        int line = 0;
        for (const Shape& s : slots_[static_cast<std::size_t>(slot)]) {
            switch (s.kind) {
                case Kind::Rect:
                    painter.setPen(s.pen);
                    painter.setBrush(s.brush);
                    painter.drawRect(s.rect);
                    break;
                case Kind::Polygon:
                    painter.setPen(s.pen);
                    painter.setBrush(s.brush);
                    painter.drawPolygon(s.polygon, Qt::OddEvenFill);
                    break;
                case Kind::Line:
                    painter.setPen(s.pen);
                    painter.drawPolyline(s.polygon);
                    break;
                case Kind::Path:
                    painter.setPen(s.pen);
                    painter.setBrush(s.brush);
                    painter.drawPath(s.path);
                    break;
                case Kind::Text: {
                    const QString text = QString::fromStdString(LineText(sign, line++));
                    const QFont& font = fonts_[s.font].second;
                    int x = s.rect.x();
                    if (s.align != HAlign::Left) {
                        const int width = QFontMetrics(font).horizontalAdvance(text);
                        x -= s.align == HAlign::Center ? width / 2 : width;
                    }
                    painter.setFont(font);
                    painter.setPen(s.pen);
                    painter.drawText(QPoint(x, s.rect.y()), text);
                    break;
                }
            }
        }
    }

private:
    enum class Kind { Rect, Polygon, Line, Path, Text };
    struct Shape {
        Kind kind;
        QRect rect;  // a text's origin at its baseline
        QPolygon polygon;
        QPen pen = Qt::NoPen;
        QBrush brush = Qt::NoBrush;
        std::size_t font = 0;
        HAlign align = HAlign::Left;
        QPainterPath path = QPainterPath();
    };

    // A thin pen is one device unit wide, as a printer's thinnest line is.
    static QPen PenOf(const Pen& pen) {
        return pen.null ? QPen(Qt::NoPen) : QPen(QtColor(pen.color), std::max(1, pen.width));
    }
    static QBrush BrushOf(const Brush& brush) {
        return brush.null ? QBrush(Qt::NoBrush) : QBrush(QtColor(brush.color));
    }
    static QPolygon PolygonOf(const std::vector<DevicePoint>& points) {
        QPolygon p;
        for (const DevicePoint& d : points) p << QPoint(d.x, d.y);
        return p;
    }
    std::size_t FontIndex(const LogicalFont& font) {
        for (std::size_t i = 0; i < fonts_.size(); ++i)
            if (fonts_[i].first == font) return i;
        fonts_.emplace_back(font, QtFontFor(font));
        return fonts_.size() - 1;
    }

    // An outline covers the rectangle's right and bottom edges, which the surface's rectangles
    // leave out; one in the fill's own colour shows nothing and is not drawn.
    void Add(const RecordedRectangle& r) {
        const QRect rect(QPoint(r.rect.left, r.rect.top),
                         QPoint(r.rect.right - 2, r.rect.bottom - 2));
        const bool seen = !r.pen.null && (r.brush.null || r.brush.color != r.pen.color);
        slots_.back().push_back(
            {Kind::Rect, rect, {}, seen ? PenOf(r.pen) : Qt::NoPen, BrushOf(r.brush)});
    }
    void Add(const RecordedPolygon& p) {
        slots_.back().push_back(
            {Kind::Polygon, {}, PolygonOf(p.points), PenOf(p.pen), BrushOf(p.brush)});
    }
    void Add(const RecordedPolygonRegion& p) {
        slots_.back().push_back(
            {Kind::Polygon, {}, PolygonOf(p.points), Qt::NoPen, BrushOf(p.brush)});
    }
    // Pieces that go on from where the last one ended are one stroked path.
    void Add(const RecordedLine& l) {
        if (l.from == l.to || l.pen.null) return;
        std::vector<Shape>& shapes = slots_.back();
        const QPen pen = PenOf(l.pen);
        if (!shapes.empty() && shapes.back().kind == Kind::Line && shapes.back().pen == pen &&
            shapes.back().polygon.last() == QPoint(l.from.x, l.from.y)) {
            shapes.back().polygon << QPoint(l.to.x, l.to.y);
            return;
        }
        shapes.push_back({Kind::Line, {}, PolygonOf({l.from, l.to}), pen});
    }
    // A curve's fill or outline, as QPainter draws a path.
    void Add(const RecordedPath& p) {
        QPainterPath path;
        path.setFillRule(Qt::OddEvenFill);
        const auto at = [&p](std::size_t k) {
            return QPointF(p.path.points[k].x, p.path.points[k].y);
        };
        std::size_t k = 0;
        for (const CurvePath::Kind kind : p.path.kinds) {
            if (kind == CurvePath::Kind::Curve) {
                path.cubicTo(at(k), at(k + 1), at(k + 2));
                k += 3;
            } else {
                kind == CurvePath::Kind::Move ? path.moveTo(at(k)) : path.lineTo(at(k));
                ++k;
            }
        }
        Shape shape{Kind::Path,
                    {},
                    {},
                    p.fill ? QPen(Qt::NoPen) : PenOf(p.pen),
                    p.fill ? BrushOf(p.brush) : QBrush(Qt::NoBrush)};
        shape.path = path;
        slots_.back().push_back(shape);
    }
    void Add(const RecordedText& t) {
        Shape s{Kind::Text, QRect(t.at.x, t.at.y, 0, 0), {}, QPen(QtColor(t.color))};
        s.font = FontIndex(t.font);
        s.align = t.halign;
        slots_.back().push_back(s);
    }
    // The sign draws no ellipse, region of rectangles or clip; moves draw nothing.
    template <typename Other>
    void Add(const Other&) {}

    std::vector<std::vector<Shape>> slots_;
    std::vector<std::pair<LogicalFont, QFont>> fonts_;
};

// The pages of `signs` signs through a bare QPdfWriter and QPainter.
bool WriteBare(const BareSheet& sheet, int16_t part, long signs, const QString& path) {
    const int capacity = SheetCapacity(part);
    QPdfWriter writer(path);
    writer.setResolution(kPdfDpi);
    writer.setTitle(QString::fromLatin1(kDocumentName));
    writer.setPageLayout(PdfPageLayout(PageSetupFor(part, Options())));
    QPainter painter(&writer);
    for (long n = 0; n < signs; ++n) {
        if (n > 0 && n % capacity == 0) writer.newPage();
        sheet.Draw(painter, static_cast<int>(n % capacity), n);
    }
    return painter.end();
}

double SecondsOf(const std::function<bool()>& work, bool& ok) {
    const auto start = std::chrono::steady_clock::now();
    ok = work() && ok;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A working file of `signs` door plates, made once for every run of the program and on the disk
// before any is timed, so no write-back of it falls into a run.
const std::string& WorkingFile(int16_t part, int pictogram, long signs) {
    static QTemporaryDir dir;
    static std::map<std::tuple<int16_t, int, long>, std::string> files;
    const auto [it, made] = files.try_emplace({part, pictogram, signs});
    if (!made) return it->second;
    it->second =
        dir.filePath(QStringLiteral("signtemp-%1-%2-%3.tmp").arg(part).arg(pictogram).arg(signs))
            .toStdString();
    std::string error;
    if (!CreateEmptyRecordFile(it->second, error)) std::abort();
    for (long n = 0; n < signs; ++n)
        if (!WriteSign(it->second, DoorPlate(part, pictogram, n), error)) std::abort();
    const int fd = ::open(it->second.c_str(), O_RDONLY);
    if (fd < 0 || ::fsync(fd) != 0) std::abort();
    ::close(fd);
    return it->second;
}

// As File > Batch > Print Batch prints: record by record from the working file, open once for
// the job, into a PDF.
PrintOutcome PrintWorkingFile(const std::string& work, const QString& path, std::string& error) {
    const auto file = RecordReader::Open(work, error);
    if (!file) return {};
    const ReadSignFn read = [&](SignIndex index, Sign& sign, std::string& why) {
        if (file->ReadInto(index, sign, why)) return true;
        error = why;
        return false;
    };
    Sign last = EmptySign();
    const auto device = OpenPdfDevice(QFile::encodeName(path).toStdString());
    return PrintBatch(read, static_cast<std::int64_t>(file->count()), last, FactoryPalette(),
                      Options(), {}, *device);
}

// Printed as Print Batch prints. Each iteration
// writes the same pages with the bare writer too, first on every other one, so that the two
// share whatever else the machine is doing at the time; the time is the job's, `to_bare` the
// median of its ratios to the bare writer's, and the peak memory the job's.
void BM_PrintBatch(benchmark::State& state) {
    const int16_t part = PartArg(state);
    const long signs = SignsOf(state);
    const std::string& work = WorkingFile(part, PictogramArg(state), signs);
    const BareSheet sheet(part, PictogramArg(state));
    QTemporaryDir dir;
    const QString path = dir.filePath("batch.pdf");
    const QString barePath = dir.filePath("bare.pdf");
    std::string error;
    PrintOutcome outcome;
    const auto job = [&] {
        outcome = PrintWorkingFile(work, path, error);
        return outcome.ok && outcome.signs == signs;
    };
    const auto bare = [&] { return WriteBare(sheet, part, signs, barePath); };
    double peak = 0;
    std::vector<double> ratios;
    double bareSeconds = 0;
    bool ok = true;
    for (auto _ : state) {
        const bool bareFirst = ratios.size() % 2 == 0;
        double bareTime = bareFirst ? SecondsOf(bare, ok) : 0;
        const bench::PeakMemory jobPeak;
        const double jobTime = SecondsOf(job, ok);
        peak = std::max(peak, jobPeak.Megabytes());
        if (!bareFirst) bareTime = SecondsOf(bare, ok);
        if (!ok) return state.SkipWithError(("the PDF was not written. " + outcome.error).c_str());
        state.SetIterationTime(jobTime);
        ratios.push_back(jobTime / bareTime);
        bareSeconds += bareTime;
    }
    Report(state, signs, path, barePath, peak);
    state.counters["bare_per_sign"] =
        bareSeconds / (static_cast<double>(ratios.size()) * static_cast<double>(signs));
    const auto middle = ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 2);
    std::nth_element(ratios.begin(), middle, ratios.end());
    state.counters["to_bare"] = ratios[ratios.size() / 2];
}

constexpr long kScaleSigns[] = {10000, 100000};

void Batches(benchmark::internal::Benchmark* b) {
    // The machine's other work comes and goes over seconds: each is run nine times, the runs of
    // all of them in a random order (see bench_main.cpp), and the median counts.
    b->ArgNames({"part", "pictogram", "signs"})->Unit(benchmark::kMillisecond)->UseManualTime();
    b->MinTime(0.2)->Repetitions(9)->DisplayAggregatesOnly();
    for (int pictogram = 0; pictogram < static_cast<int>(std::size(kPictograms)); ++pictogram)
        b->Args({kTenUp, pictogram, kPictograms[pictogram].signs});
    b->Args({kEighteenUp, kHandicapped, kSigns});
}
BENCHMARK(BM_PrintBatch)->Apply(Batches);

// Long runs: three of each, once through.
void Scale(benchmark::internal::Benchmark* b) {
    b->ArgNames({"part", "pictogram", "signs"})->Unit(benchmark::kMillisecond)->UseManualTime();
    b->Iterations(1)->Repetitions(3)->DisplayAggregatesOnly();
    for (const long signs : kScaleSigns) b->Args({kTenUp, kArrow, signs});
}
BENCHMARK(BM_PrintBatch)->Name("BM_PrintScale")->Apply(Scale);

// One job and one bare writer, for `valgrind --tool=callgrind` with --toggle-collect on
// PrintWorkingFile and on WriteBare; the instructions a sign takes are the difference between
// 300 and 100 signs over 200, so what is done once a job counts for neither.
void BM_PrintInstructions(benchmark::State& state) {
    const int16_t part = PartArg(state);
    const long signs = SignsOf(state);
    const std::string& work = WorkingFile(part, PictogramArg(state), signs);
    const BareSheet sheet(part, PictogramArg(state));
    QTemporaryDir dir;
    std::string error;
    for (auto _ : state) {
        const bool job = PrintWorkingFile(work, dir.filePath("batch.pdf"), error).ok;
        if (!job || !WriteBare(sheet, part, signs, dir.filePath("bare.pdf")))
            return state.SkipWithError(("the PDF was not written. " + error).c_str());
    }
}
BENCHMARK(BM_PrintInstructions)
    ->ArgNames({"part", "pictogram", "signs"})
    ->Iterations(1)
    ->Apply([](benchmark::internal::Benchmark* b) {
        for (int pictogram = 0; pictogram < static_cast<int>(std::size(kPictograms)); ++pictogram)
            for (const long signs : {100L, 300L}) b->Args({kTenUp, pictogram, signs});
    });

std::string Name(const char* benchmark, int16_t part, int pictogram, long signs, bool scale) {
    return std::string(benchmark) + "/part:" + std::to_string(part) +
           "/pictogram:" + std::to_string(pictogram) + "/signs:" + std::to_string(signs) +
           (scale ? "/iterations:1/repeats:3/manual_time"
                  : "/min_time:0.200/repeats:9/manual_time");
}

std::vector<bench::Target> Targets() {
    std::vector<bench::Target> targets;
    const auto batch = [](int16_t part, int pictogram) {
        return Name("BM_PrintBatch", part, pictogram, kPictograms[pictogram].signs, false);
    };
    const auto add = [&](int16_t part, int pictogram) {
        const std::string what =
            std::string(partname[part]) + " with " + kPictograms[pictogram].name;
        targets.push_back({"batch of " + std::to_string(kPictograms[pictogram].signs) + " " + what +
                               " / bare QPdfWriter (x)",
                           batch(part, pictogram), "", "to_bare", 1.2});
        targets.push_back({"PDF bytes a sign, " + what + " / bare QPdfWriter (x)",
                           batch(part, pictogram), "", "bytes_to_bare", 1.3});
    };
    for (int pictogram = 0; pictogram < static_cast<int>(std::size(kPictograms)); ++pictogram)
        add(kTenUp, pictogram);
    add(kEighteenUp, kHandicapped);
    const std::string large = Name("BM_PrintScale", kTenUp, kArrow, kScaleSigns[1], true);
    const std::string small = Name("BM_PrintScale", kTenUp, kArrow, kScaleSigns[0], true);
    targets.push_back(
        {"batch of NR 50 with Arrow Down, 100 000 / 10 000 signs", large, small, "", 11.0});
    targets.push_back(
        {"the same, peak memory 100 000 / 10 000 signs", large, small, "peak_MB", 1.1});
    targets.push_back({"batch of 100 000 NR 50, peak memory (MB)", large, "", "peak_MB", 60.0});
    return targets;
}
const bool kTargets = bench::AddTargets(Targets());

}  // namespace
}  // namespace placardo
