#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <memory>

#include "backend/BackendJson.h"
#include "backend/Secrets.h"

namespace {

struct Settings {
    int players = 300;
    int guessers = 20;
    int slowPeers = 10;
    int seconds = 60;
    QString host;
};

/// Latencies of one kind of request, in milliseconds.
struct Timings {
    std::vector<double> milliseconds;
    int errors = 0;
    std::map<QString, int> errorsByName;

    double Percentile(double share) {
        if (milliseconds.empty()) {
            return 0;
        }
        std::ranges::sort(milliseconds);
        return milliseconds[static_cast<size_t>(share * static_cast<double>(milliseconds.size() - 1))];
    }
};

qint64 MemoryOf(qint64 pid, const QByteArray& field) {
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field)) {
            return line.mid(field.size()).trimmed().split(' ').first().toLongLong() / 1024;
        }
    }
    return 0;
}

/// Plays a few hundred games against starstead-backend on loopback, each talking to it as the game does but
/// faster, while other clients guess passphrases and hold slow connections; then reports the rate, the
/// latencies, the errors and the service's memory.
class Load : public QObject {
public:
    explicit Load(Settings settings) : m_Settings(std::move(settings)) {}

    bool StartHost() {
        m_Host.start(m_Settings.host, {"--db", m_Folder.filePath("load.db"), "--port", "0", "--developer"});
        if (!m_Host.waitForReadyRead(10'000)) {
            QTextStream(stderr) << "the service did not start: " << m_Host.readAllStandardError() << Qt::endl;
            return false;
        }
        m_Url = QUrl(QString::fromUtf8(m_Host.readLine()).trimmed().section(' ', -1));
        return true;
    }

    void Run() {
        for (int player = 0; player < m_Settings.players; ++player) {
            StartPlayer(std::make_shared<Player>(this));
        }
        // The guessers try the names of players who exist, whose passphrases the service must really check.
        auto* registrar = new QNetworkAccessManager(this);
        for (int victim = 0; victim < VICTIMS; ++victim) {
            Post(registrar, {}, "user/register",
                 {{"name", VictimName(victim)}, {"passphrase", "a long passphrase"}}, &m_Setup,
                 [](int, const BackendJson&) {});
        }
        for (int guesser = 0; guesser < m_Settings.guessers; ++guesser) {
            Guess(new QNetworkAccessManager(this));
        }
        for (int peer = 0; peer < m_Settings.slowPeers; ++peer) {
            HoldSlowly();
        }
        auto* sampler = new QTimer(this);
        connect(sampler, &QTimer::timeout, this, [this] {
            m_PeakMegabytes = std::max(m_PeakMegabytes, MemoryOf(m_Host.processId(), "VmRSS:"));
        });
        sampler->start(250);
        QTimer::singleShot(m_Settings.seconds * 1000, this, [this] { m_IsOver = true; });
        QTimer::singleShot((m_Settings.seconds + 5) * 1000, this, &Load::Report);
    }

private:
    struct Player {
        explicit Player(QObject* owner) : network(new QNetworkAccessManager(owner)) {}
        QNetworkAccessManager* network;
        QByteArray session;
        std::string entityId;
        int requests = 0;
    };
    using Done = std::function<void(int status, const BackendJson& answer)>;

    static constexpr int VICTIMS = 5;
    static std::string VictimName(int victim) { return "Victim " + std::to_string(victim); }

    void Post(QNetworkAccessManager* network, const QByteArray& session, const QString& operation,
              const BackendJson& fields, Timings* timings, const Done& done) {
        QNetworkRequest request(m_Url.resolved(QUrl("/api/" + operation)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        if (!session.isEmpty()) {
            request.setRawHeader("Authorization", "Bearer " + session);
        }
        Send(network->post(request, ToBytes(fields)), timings, done);
    }

    void Send(QNetworkReply* reply, Timings* timings, const Done& done) {
        QElapsedTimer started;
        started.start();
        connect(reply, &QNetworkReply::finished, this, [reply, timings, done, started] {
            reply->deleteLater();
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            const QByteArray body = reply->readAll();
            if (timings) {
                timings->milliseconds.push_back(static_cast<double>(started.nsecsElapsed()) / 1e6);
                if (status != 200) {
                    ++timings->errors;
                    const BackendJson error = BackendJson::parse(body.toStdString(), nullptr, false);
                    ++timings->errorsByName[error.is_object()
                                                ? QString::fromStdString(error.value("name", "?")) + ": " +
                                                      QString::fromStdString(error.value("message", ""))
                                                : reply->errorString()];
                }
            }
            done(status,
                 status == 200 ? BackendJson::parse(body.toStdString(), nullptr, false) : BackendJson());
        });
    }

    void StartPlayer(const std::shared_ptr<Player>& player) {
        const BackendJson login = {
            {"title", "starstead"}, {"deviceId", Secrets::NewToken().toStdString()}, {"create", true}};
        Post(player->network, {}, "login/device", login, &m_Setup,
             [this, player](int status, const BackendJson& answer) {
                 if (status != 200) {
                     return;
                 }
                 player->session = QByteArray::fromStdString(answer.value("session", std::string()));
                 player->entityId = answer.value("playerId", std::string());
                 Post(player->network, player->session, "function",
                      {{"function", "DEBUG_Grant"}, {"parameters", {{"Amount", 100'000}}}}, &m_Setup,
                      [this, player](int, const BackendJson&) { Play(player); });
             });
    }

    /// One of the requests that the game makes, at a pace some ten times a person's.
    void Play(const std::shared_ptr<Player>& player) {
        if (m_IsOver) {
            return;
        }
        const int think = QRandomGenerator::global()->bounded(500, 1500);
        QTimer::singleShot(think, this, [this, player] {
            const int roll = QRandomGenerator::global()->bounded(100);
            const auto next = [this, player](int, const BackendJson&) { Play(player); };
            const std::string id = std::to_string(++player->requests);
            const BackendJson entity = {
                {"entityId", player->entityId}, {"entityType", "title_player_account"}, {"name", "save"}};
            if (roll < 30) {
                Post(player->network, player->session, "inventory", BackendJson::object(), &m_Ordinary, next);
            } else if (roll < 45) {
                Post(player->network, player->session, "function",
                     {{"function", "BoostBuilding"},
                      {"parameters", {{"Amount", -1}}},
                      {"requestId", "s" + id}},
                     &m_Ordinary, next);
            } else if (roll < 55) {
                Post(player->network, player->session, "function",
                     {{"function", "EnergyCellGainOnPlanetComplete"},
                      {"parameters", {{"Amount", 2}, {"Info", "PlanetMission"}, {"Event", "1:" + id}}},
                      {"requestId", "g" + id}},
                     &m_Ordinary, next);
            } else if (roll < 60) {
                Post(player->network, player->session, "function", {{"function", "AddPunchCardStamp"}},
                     &m_Ordinary, next);
            } else if (roll < 75) {
                Post(player->network, player->session, "statistics",
                     {{"values", {{"XP", QRandomGenerator::global()->bounded(100'000)}}}}, &m_Ordinary,
                     [this, player, next](int, const BackendJson&) {
                         Post(player->network, player->session, "leaderboard",
                              {{"statistic", "XP"}, {"count", 100}}, &m_Ordinary, next);
                     });
            } else if (roll < 85) {
                Post(player->network, player->session, "data/write",
                     {{"values", {{"PlayerData", std::string(2000, 'x')}}}}, &m_Ordinary, next);
            } else if (roll < 90) {
                Backup(player, entity, next);
            } else {
                Post(player->network, player->session, roll < 95 ? "time" : "catalog", BackendJson::object(),
                     &m_Ordinary, next);
            }
        });
    }

    /// A backup of 64 KB: the address, the bytes, and the end of the upload.
    void Backup(const std::shared_ptr<Player>& player, const BackendJson& entity, const Done& next) {
        Post(player->network, player->session, "files/begin", entity, &m_Ordinary,
             [this, player, entity, next](int status, const BackendJson& answer) {
                 if (status != 200) {
                     return next(status, answer);
                 }
                 QNetworkRequest put(
                     m_Url.resolved(QUrl("/" + QString::fromStdString(answer.value("address", "")))));
                 put.setRawHeader("Authorization", "Bearer " + player->session);
                 Send(player->network->put(put, QByteArray(64 * 1024, 's')), &m_Ordinary,
                      [this, player, entity, next](int, const BackendJson&) {
                          Post(player->network, player->session, "files/finish", entity, &m_Ordinary, next);
                      });
             });
    }

    void Guess(QNetworkAccessManager* network) {
        if (m_IsOver) {
            return;
        }
        const BackendJson guess = {{"name", VictimName(QRandomGenerator::global()->bounded(VICTIMS))},
                                   {"passphrase", Secrets::NewToken().left(12).toStdString()}};
        Post(network, {}, "user/sign-in", guess, &m_SignIns,
             [this, network](int, const BackendJson&) { Guess(network); });
    }

    /// A connection that sends a request a byte at a time, and opens again when it is hung up on.
    void HoldSlowly() {
        if (m_IsOver) {
            return;
        }
        auto* socket = new QTcpSocket(this);
        auto* drip = new QTimer(socket);
        connect(socket, &QTcpSocket::connected, socket, [socket, drip] {
            socket->write("POST /api/inventory HTTP/1.1\r\nHost: load\r\nContent-Length: 1000000\r\n\r\n");
            drip->start(2000);
        });
        connect(drip, &QTimer::timeout, socket, [socket] { socket->write("x"); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            ++m_SlowHungUp;
            socket->deleteLater();
            HoldSlowly();
        });
        socket->connectToHost(m_Url.host(), static_cast<quint16>(m_Url.port()));
    }

    void Report() {
        const double seconds = m_Settings.seconds;
        const qint64 peak = std::max(m_PeakMegabytes, MemoryOf(m_Host.processId(), "VmHWM:"));
        QFile loadAverage("/proc/loadavg");
        loadAverage.open(QIODevice::ReadOnly);
        QTextStream out(stdout);
        out << QString("%1 players, %2 guessers, %3 slow connections, %4 s\n")
                   .arg(m_Settings.players)
                   .arg(m_Settings.guessers)
                   .arg(m_Settings.slowPeers)
                   .arg(seconds);
        const auto line = [&](const char* name, Timings& timings) {
            out << QString("%1: %2 requests, %3 a second, p50 %4 ms, p99 %5 ms, max %6 ms, %7 errors\n")
                       .arg(name)
                       .arg(timings.milliseconds.size())
                       .arg(static_cast<double>(timings.milliseconds.size()) / seconds, 0, 'f', 0)
                       .arg(timings.Percentile(0.5), 0, 'f', 1)
                       .arg(timings.Percentile(0.99), 0, 'f', 1)
                       .arg(timings.Percentile(1), 0, 'f', 1)
                       .arg(timings.errors);
            for (const auto& [error, count] : timings.errorsByName) {
                out << QString("    %1 x %2\n").arg(count).arg(error);
            }
        };
        line("ordinary", m_Ordinary);
        line("wrong sign-ins (refusals are expected)", m_SignIns);
        out << QString("slow connections hung up: %1\n").arg(m_SlowHungUp);
        out << QString("service's peak memory: %1 MB, at the end %2 MB\n")
                   .arg(peak)
                   .arg(MemoryOf(m_Host.processId(), "VmRSS:"));
        out << "load average (1, 5, 15 min): " << loadAverage.readAll().split(' ').mid(0, 3).join(' ')
            << "\n";
        out.flush();
        m_Host.kill();
        m_Host.waitForFinished();
        QCoreApplication::exit(m_Ordinary.errors == 0 && m_Setup.errors == 0 ? 0 : 1);
    }

    Settings m_Settings;
    QTemporaryDir m_Folder;
    QProcess m_Host;
    QUrl m_Url;
    bool m_IsOver = false;
    Timings m_Setup;
    Timings m_Ordinary;
    Timings m_SignIns;
    int m_SlowHungUp = 0;
    qint64 m_PeakMegabytes = 0;
};

}  // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    QCommandLineParser options;
    options.setApplicationDescription(
        "Puts starstead-backend under the load of many players and some attackers.");
    options.addHelpOption();
    options.addOptions({
        {"players", "Simulated players.", "N", "300"},
        {"guessers", "Clients that guess passphrases without pause.", "N", "20"},
        {"slow", "Connections that send a request a byte at a time.", "N", "10"},
        {"seconds", "How long the load lasts.", "N", "60"},
        {"host", "The service's program.", "FILE",
         QCoreApplication::applicationDirPath() + "/starstead-backend"},
    });
    options.process(application);
    Load load({options.value("players").toInt(), options.value("guessers").toInt(),
               options.value("slow").toInt(), options.value("seconds").toInt(), options.value("host")});
    if (!load.StartHost()) {
        return EXIT_FAILURE;
    }
    load.Run();
    return QCoreApplication::exec();
}
