#include "cli/png_file.h"

#include "platform/atomic_file.h"

namespace placardo::cli {

bool SavePng(const QImage& image, const std::string& path, std::string& error) {
    AtomicFile file(path, error);
    if (!file.device()) return false;
    if (!image.save(file.device(), "PNG")) return file.Abandon("the image could not be encoded as PNG", error);
    return file.Commit(error);
}

}  // namespace placardo::cli
