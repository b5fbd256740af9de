// Printing a batch into a PDF file at scale. The job reads each record from the working file and
// draws it through the print renderers and the symbol interpreter; the floor beside it writes
// the same pages with a bare QPdfWriter and QPainter: the rectangles, texts and polygons the job
// drew, worked out beforehand, with each sign's own texts. Both at 1 000 and 10 000 signs of
// NR 50 (10 to a sheet) and PLMS16 (18 to a sheet), each sign with three lines, a rule and a
// pictogram; the job must stay near the floor, linear in the signs, and flat in memory.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "batch/record_store.h"
#include "bench/peak_memory.h"
#include "bench/per_item.h"
#include "bench/targets.h"
#include "model/palette.h"
#include "model/parts.h"
#include "model/text_codec.h"
#include "platform/qt_color.h"
#include "platform/qt_font.h"
#include "print/pdf_device.h"
#include "print/print_job.h"
#include "tests/print/recording_device.h"

namespace placardo {
namespace {

constexpr int16_t kTenUp = 11;      // NR 50
constexpr int16_t kEighteenUp = 6;  // PLMS16
constexpr int kLines = 3;
constexpr int16_t kHandicapped = 9;

std::string LineText(long sign, int line) {
    switch (line) {
        case 0:
            return "Room " + std::to_string(100 + sign);
        case 1:
            return "Accounts";
        default:
            return "Floor " + std::to_string(1 + sign / 100);
    }
}

// A door plate: the room centred above two smaller lines, a rule under the room and the
// pictogram at the right end.
Sign DoorPlate(int16_t part, long n) {
    Sign s = EmptySign();
    InitSign(s, "Arial");
    ApplyStartupColors(s);
    s.part = part;
    const float h = PartHeight(part);
    const float w = PartWidth(part);
    CopyText(s.background, "11 Cobalt Blue");
    s.numLines = kLines;
    for (int i = 0; i < kLines; ++i) {
        CopyText(s.lineText[i], LineText(n, i));
        CopyText(s.lineColor[i], "01 White");
        s.lineSize[i] = h * (i == 0 ? 0.3f : 0.18f);
        s.lineBaseline[i] = h * (0.33f + 0.3f * static_cast<float>(i));
        s.lineJustify[i] = static_cast<int16_t>(i == 0 ? 2 : 0);
        s.lineMargin[i] = i == 0 ? w / 2 : 0.1f;
    }
    s.numRules = 1;
    s.rules[0] = {h * 0.4f, h * 0.43f, 0.1f, w - h - 0.1f, 0};
    CopyText(s.ruleColor[0], "01 White");
    s.numSymbols = 1;
    s.symbolIndex[0] = kHandicapped;
    s.symbolSize[0] = h * 0.8f;
    s.symbolMargin[0] = w - h * 0.9f;
    s.symbolBaseline[0] = h * 0.9f;
    CopyText(s.symbolColor[0], "01 White");
    return s;
}

PrintOptions Options() { return {}; }

int16_t PartArg(const benchmark::State& state) { return static_cast<int16_t>(state.range(0)); }
long SignsOf(const benchmark::State& state) { return static_cast<long>(state.range(1)); }

void Report(benchmark::State& state, long signs, const QString& pdf, double peakMegabytes) {
    state.counters["signs"] = static_cast<double>(signs);
    bench::PerItem(state, "per_sign", static_cast<double>(signs));
    state.counters["pdf_MB"] = static_cast<double>(QFileInfo(pdf).size()) / (1024.0 * 1024.0);
    state.counters["peak_MB"] = peakMegabytes;
}

// What the job draws on a sheet, as a bare program would draw it: QPainter's shapes in device
// units and the fonts made once. Only the texts change from sheet to sheet.
class BareSheet {
public:
    explicit BareSheet(int16_t part) {
        test::RecordingDevice device;
        std::vector<std::size_t> ends;
        PrintMonitor monitor;
        monitor.keepGoing = [&] {
            ends.push_back(device.page(0).Calls().size());
            return true;
        };
        const ReadSignFn read = [part](int index, Sign& sign, std::string&) {
            if (index >= SheetCapacity(part)) return false;
            sign = DoorPlate(part, index);
            return true;
        };
        Sign last = EmptySign();
        if (!PrintBatch(read, last, FactoryPalette(), Options(), {}, device, monitor).ok)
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
                    painter.drawLine(s.polygon[0], s.polygon[1]);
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
    enum class Kind { Rect, Polygon, Line, Text };
    struct Shape {
        Kind kind;
        QRect rect;  // a text's origin at its baseline
        QPolygon polygon;
        QPen pen = Qt::NoPen;
        QBrush brush = Qt::NoBrush;
        std::size_t font = 0;
        HAlign align = HAlign::Left;
    };

    static QPen PenOf(const Pen& pen) {
        return pen.null ? QPen(Qt::NoPen)
                        : QPen(QtColor(pen.color), pen.width <= 1 ? 0 : pen.width);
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

    // A cosmetic outline covers the rectangle's right and bottom edges, which the surface's
    // rectangles leave out.
    void Add(const RecordedRectangle& r) {
        const QRect rect(QPoint(r.rect.left, r.rect.top),
                         QPoint(r.rect.right - 2, r.rect.bottom - 2));
        slots_.back().push_back({Kind::Rect, rect, {}, PenOf(r.pen), BrushOf(r.brush)});
    }
    void Add(const RecordedPolygon& p) {
        slots_.back().push_back(
            {Kind::Polygon, {}, PolygonOf(p.points), PenOf(p.pen), BrushOf(p.brush)});
    }
    void Add(const RecordedPolygonRegion& p) {
        slots_.back().push_back(
            {Kind::Polygon, {}, PolygonOf(p.points), Qt::NoPen, BrushOf(p.brush)});
    }
    void Add(const RecordedLine& l) {
        if (l.from == l.to || l.pen.null) return;
        slots_.back().push_back({Kind::Line, {}, PolygonOf({l.from, l.to}), PenOf(l.pen)});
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
const std::string& WorkingFile(int16_t part, long signs) {
    static QTemporaryDir dir;
    static std::map<std::pair<int16_t, long>, std::string> files;
    const auto [it, made] = files.try_emplace({part, signs});
    if (!made) return it->second;
    it->second =
        dir.filePath(QStringLiteral("signtemp-%1-%2.tmp").arg(part).arg(signs)).toStdString();
    std::string error;
    if (!CreateEmptyRecordFile(it->second, error)) std::abort();
    for (long n = 0; n < signs; ++n)
        if (!WriteSign(it->second, DoorPlate(part, n), error)) std::abort();
    const int fd = ::open(it->second.c_str(), O_RDONLY);
    if (fd < 0 || ::fsync(fd) != 0) std::abort();
    ::close(fd);
    return it->second;
}

// As File > Batch > Print Batch prints: record by record from the working file. Each iteration
// writes the same pages with the bare writer too, first on every other one, so that the two
// share whatever else the machine is doing at the time; the time is the job's, `to_bare` the
// median of its ratios to the bare writer's, and the peak memory the job's.
void BM_PrintBatch(benchmark::State& state) {
    const int16_t part = PartArg(state);
    const long signs = SignsOf(state);
    const std::string& work = WorkingFile(part, signs);
    const BareSheet sheet(part);
    QTemporaryDir dir;
    const QString path = dir.filePath("batch.pdf");
    const QString barePath = dir.filePath("bare.pdf");
    const ReadSignFn read = [&](int index, Sign& sign, std::string& error) {
        return ReadSign(work, sign, index, error) == ReadResult::Read;
    };
    PrintOutcome outcome;
    const auto job = [&] {
        Sign last = EmptySign();
        const auto device = OpenPdfDevice(path.toStdString());
        outcome = PrintBatch(read, last, FactoryPalette(), Options(), {}, *device);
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
    Report(state, signs, path, peak);
    state.counters["bare_per_sign"] = bareSeconds / static_cast<double>(ratios.size() * signs);
    std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
    state.counters["to_bare"] = ratios[ratios.size() / 2];
}

void Batches(benchmark::internal::Benchmark* b) {
    // The machine's other work comes and goes over seconds: each is run nine times, the runs of
    // all of them in a random order (see bench_main.cpp), and the median counts.
    b->ArgNames({"part", "signs"})->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(0.2);
    b->Repetitions(9)->DisplayAggregatesOnly();
    for (const int16_t part : {kTenUp, kEighteenUp})
        for (const long signs : {1000L, 10000L}) b->Args({part, signs});
}
BENCHMARK(BM_PrintBatch)->Apply(Batches);

std::string Name(const char* benchmark, int16_t part, long signs) {
    return std::string(benchmark) + "/part:" + std::to_string(part) +
           "/signs:" + std::to_string(signs) + "/min_time:0.200/repeats:9/manual_time";
}

std::vector<bench::Target> Targets() {
    std::vector<bench::Target> targets;
    for (const int16_t part : {kTenUp, kEighteenUp}) {
        const std::string code = partname[part];
        for (const long signs : {1000L, 10000L})
            targets.push_back(
                {"batch of " + std::to_string(signs) + " " + code + " / bare QPdfWriter (x)",
                 Name("BM_PrintBatch", part, signs), "", "to_bare", 1.5});
        targets.push_back({"batch of " + code + ", 10 000 / 1 000 signs",
                           Name("BM_PrintBatch", part, 10000), Name("BM_PrintBatch", part, 1000),
                           "", 11.0});
        targets.push_back({"batch of " + code + ", peak memory 10 000 / 1 000 signs",
                           Name("BM_PrintBatch", part, 10000), Name("BM_PrintBatch", part, 1000),
                           "peak_MB", 1.1});
        targets.push_back({"batch of 10 000 " + code + ", peak memory (MB)",
                           Name("BM_PrintBatch", part, 10000), "", "peak_MB", 60.0});
    }
    return targets;
}
const bool kTargets = bench::AddTargets(Targets());

}  // namespace
}  // namespace placardo
