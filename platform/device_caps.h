#pragma once
// What a surface reports about its device: resolution and printable size.

class QPaintDevice;

namespace placardo {

struct DeviceCaps {
    int dpiX = 96;
    int dpiY = 96;
    int horzRes = 1024;  // printable width, device units
    int vertRes = 768;   // printable height, device units
};

// Logical resolution and full size of a paint device (image, widget, printer, PDF writer).
DeviceCaps CapsOf(const QPaintDevice& device);

}  // namespace placardo
