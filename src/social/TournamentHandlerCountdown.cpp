#include "backend/GameManager.h"
#include "screens/UIManager.h"
#include "social/TournamentHandler.h"

namespace korvi {
namespace {

constexpr double endDelay = 2; // seconds, for the server to settle the results
constexpr const char* noTimeText = "00:00:00";

/// A time without a zone is taken as UTC.
QDateTime parseTime(const QString& text) {
    QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (parsed.timeSpec() == Qt::LocalTime) parsed.setTimeSpec(Qt::UTC);
    return parsed;
}

QString remainingText(qint64 milliseconds) {
    const qint64 total = milliseconds / 1000;
    return QString::asprintf("%02lldd %02lldh %02lldm %02llds", total / 86400, total / 3600 % 24, total / 60 % 60,
                             total % 60);
}

} // namespace

qint64 TournamentHandler::GetTimeSpan(const GetTournamentData& tournament) {
    return parseTime(tournament.serverTime).msecsTo(parseTime(tournament.endTime));
}

Routine TournamentHandler::countDown(Handle<TournamentHandler> handler, GetTournamentData tournament,
                                     TournamentMode mode) {
    const Handle<UIManager> menu = KorviPool::Pool::GameManager::Instance()->uiManager;
    const QDateTime serverTime = parseTime(tournament.serverTime);
    const QDateTime startTime = parseTime(tournament.startTime);
    const QDateTime endTime = parseTime(tournament.endTime);
    const bool readable = serverTime.isValid() && startTime.isValid() && endTime.isValid();
    const double answeredAt = time().uptime(); // the device's date plays no part: it may be wrong

    while (true) {
        const QDateTime now = serverTime.addMSecs(static_cast<qint64>((time().uptime() - answeredAt) * 1000));
        const bool running = readable && startTime < now && now < endTime;
        if (mode == TournamentMode::TOURNAMENT_PRO) menu->UpdateTournamentButton(running);
        handler->tournamentTimeRemaining = running ? remainingText(now.msecsTo(endTime)) : noTimeText;
        menu->UpdateTournamentTimer(handler->tournamentTimeRemaining, mode);

        if (readable && now >= endTime && !handler->isTournamentEndCalled) {
            co_await seconds(endDelay);
            handler->onTournamentStateChanged.raise(false, mode);
            handler->isTournamentEndCalled = true;
        }
        co_await seconds(1);
    }
}

} // namespace korvi
