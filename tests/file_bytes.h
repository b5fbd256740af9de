#pragma once
// Whole files as bytes, for tests that write a fixture and read back what the code left.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace placardo::test {

inline bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

inline QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace placardo::test
