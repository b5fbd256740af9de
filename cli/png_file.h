#pragma once
// PNG output of the drawing commands: written beside the target and renamed over it, so a failed
// write leaves any previous file whole.

#include <QImage>
#include <string>

namespace placardo::cli {

// False with a message naming the path and the reason when the file cannot be written.
bool SavePng(const QImage& image, const std::string& path, std::string& error);

}  // namespace placardo::cli
