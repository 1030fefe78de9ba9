#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QtEndian>

#include "foundation/GameManager.h"
#include "foundation/TimeCheatPrevention.h"
#include "online/OnlineServices.h"
#include "platform/text/Config.h"
#include "tools/drive/DrivenGame.h"
#include "tools/drive/DriverCommands.h"

namespace {

/// The answer of an SNTP server whose clock is the simulated true time, however the device's clock is set.
QByteArray TimeReply(const QDateTime& now) {
    constexpr int SIZE = 48;
    constexpr int TRANSMIT_TIME_OFFSET = 40;
    constexpr qint64 SECONDS_FROM_1900_TO_1970 = 2'208'988'800;
    QByteArray reply =
        QByteArray::fromHex("1c01").leftJustified(SIZE, 0);  // version 3, a server of stratum 1
    qToBigEndian(static_cast<quint32>(now.toSecsSinceEpoch() + SECONDS_FROM_1900_TO_1970),
                 reply.data() + TRANSMIT_TIME_OFFSET);
    return reply;
}

/// Runs a time server on loopback for the rest of this run, and waits until the game trusts its clock.
void ServeNetworkTime(DrivenGame& game, const QVariantList& /*arguments*/) {
    auto* server = new QUdpSocket(QCoreApplication::instance());
    server->bind(QHostAddress::LocalHost);
    QObject::connect(server, &QUdpSocket::readyRead, server, [server, &game] {
        server->writeDatagram(server->receiveDatagram().makeReply(TimeReply(game.Outside().TrueTime())));
    });
    Config::Override({{"clock", {{"poolHost", "127.0.0.1"}, {"port", server->localPort()}}}});

    for (const QDeadlineTimer limit(30'000); !TimeCheatPrevention::HasServerTime(); game.Step()) {
        if (limit.hasExpired()) {
            throw StepFailure("the game did not get the network time");
        }
        QCoreApplication::processEvents();
    }
}

/// Has the backend pay cells into the player's account, through its developer functions.
void PrepareEnergyCells(DrivenGame& game, const QVariantList& arguments) {
    game.Wait(1);
    OnlineServices::CallCloudScript("DEBUG_Grant", {}, true, {{"Amount", arguments.value(0).toInt()}});
    game.Wait(1);
}

/// Makes the cloud backup without the minutes of play that lead up to it.
void PrepareBackup(DrivenGame& game, const QVariantList& /*arguments*/) {
    constexpr double SOON_SECONDS = 12;
    GameManager::CreateCloudBackupSoon();
    game.Wait(SOON_SECONDS);
}

const DriverCommands COMMANDS{
    {"prepareBackup", DriverCommands::Do(PrepareBackup)},
    {"loggedIn", [](DrivenGame&, const QVariantList&) { return OnlineServices::IsLoggedIn(); }},
    {"energyCells",
     [](DrivenGame&, const QVariantList&) { return OnlineServices::GetVirtualCurrencyAmount(); }},
    {"itemCount",
     [](DrivenGame&, const QVariantList& a) {
         return OnlineServices::GetItemCountInInventory(a.value(0).toString());
     }},
    {"prepareEnergyCells", DriverCommands::Do(PrepareEnergyCells)},
    {"serveNetworkTime", DriverCommands::Do(ServeNetworkTime)},
};

}  // namespace
