#include "driver/Driver.h"
#include "platform/Signals.h"

#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <unistd.h>

using namespace korvi;

namespace {

/// Empty at the end of input. Sockets are served while it waits, so peers do not take the game for dead.
std::optional<QByteArray> readLine() {
    static QByteArray buffer;
    while (!buffer.contains('\n')) {
        bool readable = false;
        const QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(&input, &QSocketNotifier::activated, [&] { readable = true; });
        QTimer signalCheck;
        signalCheck.start(100);
        while (!readable) {
            if (platform::terminationRequested()) return std::nullopt;
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        std::array<char, 4096> chunk{};
        const auto count = read(STDIN_FILENO, chunk.data(), chunk.size());
        if (count <= 0 && buffer.isEmpty()) return std::nullopt;
        buffer += count > 0 ? QByteArray(chunk.data(), count) : "\n";
    }
    const QByteArray line = buffer.left(buffer.indexOf('\n'));
    buffer.remove(0, line.size() + 1);
    return line;
}

int serve(Options options) {
    options.seed = options.seed.value_or(1);
    driver::Driver driver(options);
    while (!engine().quitRequested()) {
        const auto line = readLine();
        if (!line) break;
        if (line->trimmed().isEmpty()) continue;
        std::puts(qUtf8Printable(jsonText(driver.answer(parseJson(*line)))));
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

// Qt's scene graph keeps the pictures of Image items in a cycle that outlives the window, so every run ends
// with them reported as indirect leaks. Naming their allocators needs whole stacks, which Qt's frames only give
// to the slow unwinder.
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
extern "C" const char* __lsan_default_suppressions() {
    return "leak:QQuickPixmap::load\n"
           "leak:QSGRenderContext::textureForFactory\n"
           "leak:QQuickImage::updatePaintNode\n";
}

int main(int argc, char** argv) {
    return runProgram(argc, argv, /*offerSeed=*/true, [&](const Options& options) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
        if (qgetenv("QT_QPA_PLATFORM") == "offscreen") qputenv("QT_QUICK_BACKEND", "software");
        Game::preparePlatform();
        const QGuiApplication application(argc, argv);
        return serve(options);
    });
}
