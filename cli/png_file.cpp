#include "cli/png_file.h"

#include <QSaveFile>

namespace placardo::cli {

bool SavePng(const QImage& image, const std::string& path, std::string& error) {
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
        error = "cannot write '" + path + "': " + file.errorString().toStdString();
        return false;
    }
    return true;
}

}  // namespace placardo::cli
