#pragma once
// What a device context keeps between calls: the selected pen, brush and font, the current
// position, the text settings and the device's capabilities. Every implementation keeps them
// alike, and measures text through Qt's metrics of the selected font (needs a QGuiApplication).

#include <QFont>
#include <utility>
#include <vector>

#include "platform/device_caps.h"
#include "platform/surface.h"

namespace placardo {

class StatefulSurface : public Surface {
public:
    Pen SelectPen(const Pen& pen) override;
    Brush SelectBrush(const Brush& brush) override;
    LogicalFont SelectFont(const LogicalFont& font) override;

    void MoveTo(int x, int y) override { position_ = {x, y}; }
    DevicePoint CurrentPosition() const override { return position_; }

    void SetTextAlign(HAlign horizontal, VAlign vertical) override;
    void SetTextColor(ColorRef color) override { textColor_ = color; }
    void SetBackgroundMode(BackgroundMode mode) override { backgroundMode_ = mode; }
    void SetBackgroundColor(ColorRef color) override { backgroundColor_ = color; }
    TextSize GetTextExtent(std::string_view text) override;
    FontMetrics GetTextMetrics() override;

    int DpiX() const override { return caps_.dpiX; }
    int DpiY() const override { return caps_.dpiY; }
    int HorzRes() const override { return caps_.horzRes; }
    int VertRes() const override { return caps_.vertRes; }

    const Pen& CurrentPen() const { return pen_; }
    const Brush& CurrentBrush() const { return brush_; }
    const LogicalFont& CurrentFont() const { return font_; }

protected:
    explicit StatefulSurface(const DeviceCaps& caps);

    const QFont& qfont() const { return qfont_; }
    HAlign halign() const { return halign_; }
    VAlign valign() const { return valign_; }
    ColorRef textColor() const { return textColor_; }
    BackgroundMode backgroundMode() const { return backgroundMode_; }
    ColorRef backgroundColor() const { return backgroundColor_; }

private:
    // Made once for as long as the surface lives (a paint, a print job).
    const QFont& FontFor(const LogicalFont& font);
    static constexpr std::size_t kKeptFonts = 32;

    DeviceCaps caps_;
    std::vector<std::pair<LogicalFont, QFont>> fonts_;
    Pen pen_;
    Brush brush_;
    LogicalFont font_;
    QFont qfont_;
    DevicePoint position_{0, 0};
    HAlign halign_ = HAlign::Left;
    VAlign valign_ = VAlign::Top;
    ColorRef textColor_ = kBlack;
    BackgroundMode backgroundMode_ = BackgroundMode::Opaque;
    ColorRef backgroundColor_ = kWhite;
};

}  // namespace placardo
