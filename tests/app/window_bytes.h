#pragma once
// The bytes of dumps and images as the window tests compare them.

#include "config/config_image.h"

#include <QByteArray>
#include <QFile>

#include <filesystem>
#include <fstream>

namespace vormel::test {

// The file's bytes; empty when it cannot be read.
inline QByteArray ReadBytes(const std::filesystem::path& path) {
    QFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

inline void WriteBytes(const std::filesystem::path& path, const QByteArray& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.constData(), bytes.size());
}

// Addresses 0..count-1 of the image.
inline QByteArray ImageBytes(const TConfigImage& image, int count = TConfigImage::Size) {
    return QByteArray(reinterpret_cast<const char*>(image.Bytes().data()), count);
}

} // namespace vormel::test
