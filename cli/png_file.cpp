/*
 * Encodes an image straight into an Output, then commits it, or abandons it when the encoding
 * fails.
 */
#include "cli/png_file.h"

namespace placardo::cli {

bool SavePng(const QImage& image, Output& output, std::string& error) {
    if (!image.save(output.device(), "PNG"))
        return output.Abandon("the image could not be encoded as PNG", error);
    return output.Commit(error);
}

}  // namespace placardo::cli
