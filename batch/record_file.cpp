#include "batch/record_file.h"

#include <QFile>
#include <QFileInfo>

#include "platform/atomic_file.h"

namespace placardo {

std::optional<RecordFile> ReadRecordFile(const std::string& path, std::string& error) {
    const QString name = QString::fromStdString(path);
    const QFileInfo info(name);
    if (!info.isFile()) {
        const char* why = !info.exists() ? "no such file"
                          : info.isDir() ? "is a directory, not a sign file"
                                         : "not a regular file";
        error = "'" + path + "': " + why;
        return std::nullopt;
    }
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        error = "'" + path + "': cannot read: " + file.errorString().toStdString();
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    return ParseRecordFile({reinterpret_cast<const uint8_t*>(bytes.constData()),
                            static_cast<std::size_t>(bytes.size())},
                           path, error);
}

std::optional<RecordFile> ParseRecordFile(std::span<const uint8_t> bytes, const std::string& path,
                                          std::string& error) {
    const std::size_t size = bytes.size();
    if (size == 0) {
        error = "'" + path + "': the file is empty (0 bytes)";
        return std::nullopt;
    }
    if (size < kSignRecordSize) {
        error = "'" + path + "': " + std::to_string(size) + " bytes, too short for a sign record of " +
                std::to_string(kSignRecordSize) + " bytes";
        return std::nullopt;
    }
    RecordFile result;
    for (std::size_t at = 0; at + kSignRecordSize <= size; at += kSignRecordSize)
        result.records.push_back(DeserializeSign(bytes.data() + at));
    result.trailingBytes = size % kSignRecordSize;
    return result;
}

bool WriteRecordFile(const std::string& path, const std::vector<Sign>& records, std::string& error) {
    AtomicFile file(path, error);
    if (!file.device()) return false;
    for (const Sign& sign : records) {
        const SignBytes bytes = SerializeSign(sign);
        file.device()->write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    }
    return file.Commit(error);
}

}  // namespace placardo
