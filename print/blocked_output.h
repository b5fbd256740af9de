#pragma once
// QPdfWriter writes each page as many small pieces: they reach the file in large blocks, as
// through a QFile, instead of a system call each. A block the file refuses is remembered by it.

#include <QByteArray>
#include <QIODevice>

namespace placardo {

class BlockedOutput final : public QIODevice {
public:
    explicit BlockedOutput(QIODevice& file) : file_(file) { open(QIODevice::WriteOnly); }

    void Flush() {
        if (held_.isEmpty()) return;
        file_.write(held_);
        held_.resize(0);
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        held_.append(data, size);
        if (held_.size() >= kBlock) Flush();
        return size;
    }

private:
    static constexpr qsizetype kBlock = qsizetype{64} * 1024;
    QIODevice& file_;
    QByteArray held_;
};

}  // namespace placardo
