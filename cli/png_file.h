#pragma once
// PNG output of the drawing commands.

#include <QImage>
#include <string>

#include "cli/output.h"

namespace placardo::cli {

// Encodes and commits; false with a message naming the output and the reason.
bool SavePng(const QImage& image, Output& output, std::string& error);

}  // namespace placardo::cli
