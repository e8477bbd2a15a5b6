#pragma once

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "platform/Files.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace korvi::fuzz {

inline QString textOf(const std::uint8_t* data, std::size_t size) {
    return QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

inline QByteArray bytesOf(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

/// The bytes as UTF-16 code units, so that any character, and any broken surrogate, is one mutation away.
inline QString utf16Of(const std::uint8_t* data, std::size_t size) {
    QString text(static_cast<qsizetype>(size / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data, size / 2 * 2);
    return text;
}

/// The application, without a window, for the whole process.
inline void startApplication(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("ALSOFT_DRIVERS", "null");
    static QGuiApplication application(*argc, *argv);
}

/// An engine on a virtual clock and an empty data folder, as the tests have it, for the whole process.
inline Engine& startEngine() {
    Log::setEnabled(false);
    static QTemporaryDir dataFolder;
    static Engine engine(/*seed=*/1);
    engine.provide(std::make_shared<platform::Folders>(dataFolder.path()));
    return engine;
}

template <class Vector>
bool isFinite(const Vector& vector) {
    for (int i = 0; i < Vector::length(); ++i)
        if (!std::isfinite(vector[i])) return false;
    return true;
}

/// A logged fault is a defect of the program, so it ends the run as a crash would.
inline void checkNoFault() {
    const QStringList faults = Log::takeFaults();
    if (faults.isEmpty()) return;
    std::fprintf(stderr, "Logged fault: %s\n", qPrintable(faults.join('\n')));
    std::abort();
}

/// Plays a frame, so that what the input started and stopped is cleared away, and what it queued is delivered.
inline void endInput() {
    QCoreApplication::processEvents();
    engine().tick(1.0 / 60);
    checkNoFault();
}

/// Reaches a private member without changing its class: an explicit instantiation, `template struct
/// Reach<Tag, &Class::member>;`, may name it, and `memberOf(Tag())` gives it back.
template <class Tag, auto member>
struct Reach {
    friend auto memberOf(Tag) { return member; }
};

/// Declares the tag `Tag` for the private `member` (a pointer to it, such as `&Class::member_`).
#define KORVI_REACH(Tag, member)                                                                                       \
    struct Tag {                                                                                                       \
        friend auto memberOf(Tag);                                                                                     \
    };                                                                                                                 \
    template struct Reach<Tag, member>

} // namespace korvi::fuzz
