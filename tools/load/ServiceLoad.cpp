#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <array>
#include <deque>
#include <memory>

#include "CheatingClient.h"
#include "backend/BackendJson.h"
#include "backend/Secrets.h"

namespace {

struct Settings {
    int players = 300;
    int guessers = 20;
    int slowPeers = 10;
    int seconds = 60;
    int signingPlayers = 10;
    int slowSyncMilliseconds = 0;
    QString host;
    QString slowSyncLibrary;
    /// What else hits the service meanwhile; see ATTACKS.
    QString attack = "guesses";
    /// Set in the process that only attacks the service at this address. The attackers have a process of
    /// their own, so that the players' latencies are the service's and not those of a client that is busy
    /// attacking.
    QString attackOnly = {};
    /// The service's database: its own new file when empty, or a server's address.
    QString database = {};
    /// Processes of the service, all on the database and listening on one port.
    int processes = 1;
    /// When above 0, the requests are sent at a rate that rises step by step, each step this many seconds,
    /// until the p99 of a step's ordinary requests passes `mostP99` or one of them fails; the service's limit
    /// is the rate of the last step that held.
    int stepSeconds = 0;
    double mostP99 = 100;
    /// The requests a second of the first step.
    double firstRate = 20;
};

/// How much faster each step of a search for the limit sends than the one before.
constexpr double RATE_STEP = 1.2;
/// The search ends after this many steps running that did not hold.
constexpr int STEPS_OVER = 2;
/// How often the requests of a step of a search for the limit are sent, in milliseconds.
constexpr int SEND_EVERY = 5;

constexpr const char* ATTACKS[] = {"none",   "guesses",     "trickle",  "bodies",
                                   "unread", "connections", "accounts", "backups"};

/// Latencies of one kind of request, in milliseconds.
struct Timings {
    /// Of which this kind is a part, and where its requests are counted too.
    Timings* whole = nullptr;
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
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (m_Settings.slowSyncMilliseconds > 0) {
            // Each journal sync is held up as on a disk that other work keeps busy.
            environment.insert("LD_PRELOAD", m_Settings.slowSyncLibrary);
            environment.insert("STARSTEAD_SYNC_DELAY_MS", QString::number(m_Settings.slowSyncMilliseconds));
        }
        const QString database =
            m_Settings.database.isEmpty() ? m_Folder.filePath("load.db") : m_Settings.database;
        QString port = "0";
        if (m_Settings.processes > 1) {
            QTcpServer probe;
            probe.listen(QHostAddress::LocalHost);
            port = QString::number(probe.serverPort());
        }
        for (int process = 0; process < m_Settings.processes; ++process) {
            QProcess& host = *m_Hosts.emplace_back(std::make_unique<QProcess>());
            host.setProcessEnvironment(environment);
            QStringList arguments = {"--database", database, "--port", port, "--developer"};
            if (m_Settings.processes > 1) {
                arguments.append("--share-port");
            }
            host.start(m_Settings.host, arguments);
            if (!host.waitForReadyRead(30'000)) {
                QTextStream(stderr) << "the service did not start: " << host.readAllStandardError()
                                    << Qt::endl;
                return false;
            }
            m_Url = QUrl(QString::fromUtf8(host.readLine()).trimmed().section(' ', -1));
        }
        return true;
    }

    /// The guessers try the names of players who exist, whose passphrases the service must really check; they
    /// are registered before anything else begins.
    void Run() {
        if (m_Settings.attackOnly.isEmpty()) {
            return Begin();
        }
        m_Url = QUrl(m_Settings.attackOnly);
        m_Settings.attack == "guesses" ? RegisterVictim(0) : Begin();
    }

private:
    /// One after another, as one address may have only a few passphrases hashed at once.
    void RegisterVictim(int victim) {
        if (victim == VICTIMS) {
            return Begin();
        }
        Post(m_Registrar, {}, "user/register", {{"name", VictimName(victim)}, {"passphrase", PASSPHRASE}},
             &m_Setup, [this, victim](int, const BackendJson&) { RegisterVictim(victim + 1); });
    }

    struct Player {
        explicit Player(int number) : number(number) {}
        int number;
        QByteArray session;
        std::string entityId;
        int requests = 0;
        bool isPlaying = false;
        /// A player who has signed in with a name signs in again now and then, from its own address.
        std::string signInName;
    };
    using Done = std::function<void(int status, const BackendJson& answer)>;

    static constexpr int VICTIMS = 5;
    static constexpr const char* PASSPHRASE = "a long passphrase";
    static std::string VictimName(int victim) { return "Victim " + std::to_string(victim); }

    /// Every player has an address of its own on loopback, apart from the guessers' 127.0.0.1.
    static QHostAddress AddressOf(const Player& player) {
        return QHostAddress(QString("127.0.%1.%2").arg(1 + player.number / 250).arg(1 + player.number % 250));
    }

    void Begin() {
        if (m_Settings.stepSeconds > 0 && m_Settings.attackOnly.isEmpty()) {
            return BeginSteps();
        }
        QTimer::singleShot(m_Settings.seconds * 1000, this, [this] { m_IsOver = true; });
        QTimer::singleShot((m_Settings.seconds + 5) * 1000, this, &Load::Report);
        if (!m_Settings.attackOnly.isEmpty()) {
            return Attack();
        }
        for (int player = 0; player < m_Settings.players; ++player) {
            StartPlayer(std::make_shared<Player>(player));
        }
        if (m_Settings.attack != "none") {
            m_Attacker.start(
                QCoreApplication::applicationFilePath(),
                {"--attack", m_Settings.attack, "--attack-only", m_Url.toString(), "--seconds",
                 QString::number(m_Settings.seconds), "--guessers", QString::number(m_Settings.guessers),
                 "--slow", QString::number(m_Settings.slowPeers)});
        }
        auto* sampler = new QTimer(this);
        connect(sampler, &QTimer::timeout, this,
                [this] { m_PeakMegabytes = std::max(m_PeakMegabytes, HostsMemory("VmRSS:")); });
        sampler->start(250);
    }

    /// The players start a few at a time, so that the service's connections are not all taken by log-ins at
    /// once. Then each request goes to a player who waits for none, at the step's rate whatever the service's
    /// answers take, so that a step's rate is what the service was offered.
    void BeginSteps() {
        m_Ordinary.whole = &m_Step;
        m_Rate = m_Settings.firstRate;
        for (int player = 0; player < m_Settings.players; ++player) {
            QTimer::singleShot(player * 20, this,
                               [this, player] { StartPlayer(std::make_shared<Player>(player)); });
        }
        // The steps begin once every player plays, or has given up.
        auto* setup = new QTimer(this);
        connect(setup, &QTimer::timeout, this, [this, setup] {
            if (m_Playing + m_Lost < m_Settings.players) {
                return;
            }
            setup->stop();
            m_Step = {};
            m_Sent.start();
            auto* sender = new QTimer(this);
            connect(sender, &QTimer::timeout, this, [this, sender] {
                if (m_IsOver) {
                    return sender->stop();
                }
                m_Owed += m_Rate * static_cast<double>(m_Sent.restart()) / 1000;
                for (; m_Owed >= 1; m_Owed -= 1) {
                    if (m_Idle.empty()) {
                        // Every player waits for an answer: the service holds no more.
                        ++m_Unsent;
                        continue;
                    }
                    const std::shared_ptr<Player> player = m_Idle.front();
                    m_Idle.pop_front();
                    Act(player);
                }
            });
            sender->start(SEND_EVERY);
            auto* steps = new QTimer(this);
            connect(steps, &QTimer::timeout, this, [this, steps] {
                if (!EndStep()) {
                    steps->stop();
                    m_IsOver = true;
                    QTimer::singleShot(5000, this, &Load::ReportSteps);
                }
            });
            steps->start(m_Settings.stepSeconds * 1000);
        });
        setup->start(500);
        auto* sampler = new QTimer(this);
        connect(sampler, &QTimer::timeout, this,
                [this] { m_PeakMegabytes = std::max(m_PeakMegabytes, HostsMemory("VmRSS:")); });
        sampler->start(250);
    }

    /// Records the step that ended and answers whether the next one is played, faster.
    bool EndStep() {
        const double seconds = m_Settings.stepSeconds;
        QFile loadAverage("/proc/loadavg");
        loadAverage.open(QIODevice::ReadOnly);
        const double p99 = m_Step.Percentile(0.99);
        const bool holds = m_Step.errors == 0 && m_Unsent == 0 && p99 <= m_Settings.mostP99;
        m_Steps.append(QString("offered %1 a second: answered %2 a second, p50 %3 ms, p99 %4 ms, %5 errors, "
                               "%6 not sent, load %7%8")
                           .arg(m_Rate, 0, 'f', 0)
                           .arg(static_cast<double>(m_Step.milliseconds.size()) / seconds, 0, 'f', 0)
                           .arg(m_Step.Percentile(0.5), 0, 'f', 1)
                           .arg(p99, 0, 'f', 1)
                           .arg(m_Step.errors)
                           .arg(std::exchange(m_Unsent, 0))
                           .arg(QString::fromLatin1(loadAverage.readAll().split(' ').first()))
                           .arg(holds ? "" : " (over)"));
        for (const auto& [error, count] : m_Step.errorsByName) {
            m_Steps.append(QString("    %1 x %2").arg(count).arg(error));
        }
        // A step that a stall of the machine spoilt is told from the service's limit by the step after it.
        m_Over = holds ? 0 : m_Over + 1;
        if (holds) {
            m_Held = {static_cast<double>(m_Step.milliseconds.size()) / seconds, m_Step.Percentile(0.5), p99};
        }
        m_Step = {};
        m_Rate *= RATE_STEP;
        return m_Over < STEPS_OVER;
    }

    void ReportSteps() {
        QTextStream out(stdout);
        out << QString("%1 players, %2 processes on %3, steps of %4 s, p99 at most %5 ms\n")
                   .arg(m_Settings.players)
                   .arg(m_Hosts.size())
                   .arg(m_Settings.database.isEmpty() ? "a new SQLite file" : "a PostgreSQL server")
                   .arg(m_Settings.stepSeconds)
                   .arg(m_Settings.mostP99);
        line("setup", m_Setup, out, m_Settings.seconds);
        for (const QString& step : m_Steps) {
            out << step << "\n";
        }
        out << QString("limit: %1 a second, p50 %2 ms, p99 %3 ms\n")
                   .arg(m_Held[0], 0, 'f', 0)
                   .arg(m_Held[1], 0, 'f', 1)
                   .arg(m_Held[2], 0, 'f', 1);
        out << QString("service's peak memory (all %1 of its processes): %2 MB\n")
                   .arg(m_Hosts.size())
                   .arg(std::max(m_PeakMegabytes, HostsMemory("VmHWM:")));
        out.flush();
        for (const auto& host : m_Hosts) {
            host->kill();
            host->waitForFinished();
        }
        QCoreApplication::exit(m_Held[0] > 0 ? 0 : 1);
    }

    static void line(const char* name, Timings& timings, QTextStream& out, double seconds) {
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
    }

    void Attack() {
        const QString& attack = m_Settings.attack;
        for (int guesser = 0; attack == "guesses" && guesser < m_Settings.guessers; ++guesser) {
            Guess(new QNetworkAccessManager(this));
        }
        if (attack == "guesses") {
            // A byte every two seconds.
            WithAttacker([this](const QByteArray& session, const std::string&) {
                for (int peer = 0; peer < m_Settings.slowPeers; ++peer) {
                    HoldSlowly(session, 1'000'000, 1, 2000);
                }
            });
        } else if (attack == "trickle") {
            // 8 MB in some 16 s.
            WithAttacker([this](const QByteArray& session, const std::string&) {
                for (int peer = 0; peer < SLOW_LARGE_PEERS; ++peer) {
                    HoldSlowly(session, LARGE_BYTES, 50'000, 100);
                }
            });
        } else if (attack == "bodies") {
            WithAttacker([this](const QByteArray& session, const std::string&) {
                for (int attacker = 0; attacker < ATTACKERS; ++attacker) {
                    SendHostileBodies(new QNetworkAccessManager(this), session, attacker);
                }
            });
        } else if (attack == "unread") {
            WithAttacker([this](const QByteArray& session, const std::string& playerId) {
                StoreLargeBackup(session, playerId, [this, session](const QByteArray& address) {
                    for (int peer = 0; peer < UNREAD_PEERS; ++peer) {
                        AskWithoutReading(session, address);
                    }
                });
            });
        } else if (attack == "connections") {
            for (int connection = 0; connection < HOARDED_CONNECTIONS; ++connection) {
                HoldConnection();
            }
        } else if (attack == "accounts") {
            for (int maker = 0; maker < ATTACKERS; ++maker) {
                MakeAccounts(new QNetworkAccessManager(this));
            }
        } else if (attack == "backups") {
            for (int writer = 0; writer < ATTACKERS; ++writer) {
                WithAttacker([this](const QByteArray& session, const std::string& playerId) {
                    WriteBackups(new QNetworkAccessManager(this), session, playerId);
                });
            }
        }
    }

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
            Record(timings, started, status, body, reply->errorString());
            done(status, AnswerOf(status, body));
        });
    }

    /// A POST from the player's own address, which the HTTP client cannot choose.
    void PostFrom(const std::shared_ptr<Player>& player, const QString& operation, const BackendJson& fields,
                  Timings* timings, const Done& done) {
        SendFrom(player, "POST", "/api/" + operation.toUtf8(), ToBytes(fields), timings, done);
    }

    /// A request on a connection of its own from the player's address, as a game behind it would make.
    void SendFrom(const std::shared_ptr<Player>& player, const QByteArray& method, const QByteArray& path,
                  const QByteArray& body, Timings* timings, const Done& done) {
        auto* socket = new QTcpSocket(this);
        QByteArray head =
            method + " " + path +
            " HTTP/1.1\r\nHost: load\r\nContent-Type: application/json\r\nConnection: close\r\n";
        if (!player->session.isEmpty()) {
            head += "Authorization: Bearer " + player->session + "\r\n";
        }
        head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n";
        auto received = std::make_shared<QByteArray>();
        QElapsedTimer started;
        started.start();
        // The answer is whole once its head and as many bytes as that announces have come.
        const auto finish = [this, socket, received, timings, done, started](bool isClosed) {
            const qsizetype end = received->indexOf("\r\n\r\n");
            const qsizetype length = received->indexOf("Content-Length: ");
            const qsizetype announced =
                length < 0 ? -1
                           : received->mid(length + 16, received->indexOf("\r\n", length) - length - 16)
                                 .toLongLong();
            if (!isClosed && (end < 0 || announced < 0 || received->size() < end + 4 + announced)) {
                return;
            }
            socket->disconnect(this);
            socket->abort();
            socket->deleteLater();
            const int status = received->startsWith("HTTP/1.1 ") ? received->mid(9, 3).toInt() : 0;
            const QByteArray answer = end < 0 ? QByteArray() : received->mid(end + 4);
            Record(timings, started, status, answer, "no answer");
            done(status, AnswerOf(status, answer));
        };
        connect(socket, &QTcpSocket::connected, this,
                [socket, request = head + body] { socket->write(request); });
        connect(socket, &QTcpSocket::readyRead, this, [socket, received, finish] {
            *received += socket->readAll();
            finish(false);
        });
        connect(socket, &QTcpSocket::disconnected, this, [socket, received, finish] {
            *received += socket->readAll();
            finish(true);
        });
        if (!socket->bind(AddressOf(*player))) {
            QTextStream(stderr) << "cannot use " << AddressOf(*player).toString() << ": "
                                << socket->errorString() << Qt::endl;
        }
        socket->connectToHost(m_Url.host(), static_cast<quint16>(m_Url.port()));
    }

    /// The fields of an answer, none unless it succeeded.
    static BackendJson AnswerOf(int status, const QByteArray& body) {
        BackendJson answer =
            status == 200 ? BackendJson::parse(body.toStdString(), nullptr, false) : BackendJson();
        return answer.is_object() ? answer : BackendJson::object();
    }

    static void Record(Timings* timings, const QElapsedTimer& started, int status, const QByteArray& body,
                       const QString& failure) {
        if (!timings) {
            return;
        }
        Record(timings->whole, started, status, body, failure);
        timings->milliseconds.push_back(static_cast<double>(started.nsecsElapsed()) / 1e6);
        if (status != 200) {
            ++timings->errors;
            const BackendJson error = BackendJson::parse(body.toStdString(), nullptr, false);
            ++timings
                  ->errorsByName[error.is_object() ? QString::fromStdString(error.value("name", "?")) + ": " +
                                                         QString::fromStdString(error.value("message", ""))
                                                   : failure];
        }
    }

    /// Registers a name from the player's address and links it to the player's account, as a game does the
    /// first time that its player signs in.
    void RegisterName(const std::shared_ptr<Player>& player) {
        const std::string name = "Player " + std::to_string(player->number);
        PostFrom(player, "user/register", {{"name", name}, {"passphrase", PASSPHRASE}}, &m_Setup,
                 [this, player, name](int status, const BackendJson& answer) {
                     if (status != 200) {
                         return Play(player);
                     }
                     player->signInName = name;
                     PostFrom(player, "user/code", {{"token", answer.value("token", "")}}, &m_Setup,
                              [this, player](int, const BackendJson& code) {
                                  PostFrom(player, "account/link-user", {{"code", code.value("code", "")}},
                                           &m_Setup,
                                           [this, player](int, const BackendJson&) { Play(player); });
                              });
                 });
    }

    void StartPlayer(const std::shared_ptr<Player>& player) {
        const BackendJson login = {
            {"title", "starstead"}, {"deviceId", Secrets::NewToken().toStdString()}, {"create", true}};
        PostFrom(player, "login/device", login, &m_Setup,
                 [this, player](int status, const BackendJson& answer) {
                     if (status != 200) {
                         ++m_Lost;
                         return;
                     }
                     player->session = QByteArray::fromStdString(answer.value("session", std::string()));
                     player->entityId = answer.value("playerId", std::string());
                     PostFrom(player, "function",
                              {{"function", "DEBUG_Grant"}, {"parameters", {{"Amount", 100'000}}}}, &m_Setup,
                              [this, player](int, const BackendJson&) {
                                  if (player->number < m_Settings.signingPlayers) {
                                      return RegisterName(player);
                                  }
                                  Play(player);
                              });
                 });
    }

    /// Waits a person's thought, a tenth of a real one, before the next request; or, in a search for the
    /// limit, until the sender calls.
    void Play(const std::shared_ptr<Player>& player) {
        if (m_IsOver) {
            return;
        }
        if (!std::exchange(player->isPlaying, true)) {
            ++m_Playing;
        }
        if (m_Settings.stepSeconds > 0) {
            m_Idle.push_back(player);
            return;
        }
        QTimer::singleShot(QRandomGenerator::global()->bounded(500, 1500), this,
                           [this, player] { Act(player); });
    }

    void Act(const std::shared_ptr<Player>& player) {
        {
            const int roll = QRandomGenerator::global()->bounded(100);
            const auto next = [this, player](int, const BackendJson&) { Play(player); };
            const std::string id = std::to_string(++player->requests);
            const BackendJson entity = {
                {"entityId", player->entityId}, {"entityType", "title_player_account"}, {"name", "save"}};
            if (!player->signInName.empty() && QRandomGenerator::global()->bounded(20) == 0) {
                PostFrom(player, "user/sign-in", {{"name", player->signInName}, {"passphrase", PASSPHRASE}},
                         &m_OwnSignIns, next);
            } else if (roll < 30) {
                PostFrom(player, "inventory", BackendJson::object(), &m_Reads, next);
            } else if (roll < 45) {
                PostFrom(player, "function",
                         {{"function", "BoostBuilding"},
                          {"parameters", {{"Amount", -1}}},
                          {"requestId", "s" + id}},
                         &m_Writes, next);
            } else if (roll < 55) {
                PostFrom(player, "function",
                         {{"function", "EnergyCellGainOnPlanetComplete"},
                          {"parameters", {{"Amount", 2}, {"Info", "PlanetMission"}, {"Event", "1:" + id}}},
                          {"requestId", "g" + id}},
                         &m_Writes, next);
            } else if (roll < 60) {
                PostFrom(player, "function", {{"function", "AddPunchCardStamp"}}, &m_Writes, next);
            } else if (roll < 75) {
                PostFrom(player, "statistics",
                         {{"values", {{"XP", QRandomGenerator::global()->bounded(100'000)}}}}, &m_Writes,
                         [this, player, next](int, const BackendJson&) {
                             PostFrom(player, "leaderboard", {{"statistic", "XP"}, {"count", 100}}, &m_Reads,
                                      next);
                         });
            } else if (roll < 85) {
                PostFrom(player, "data/write", {{"values", {{"PlayerData", std::string(2000, 'x')}}}},
                         &m_Writes, next);
            } else if (roll < 90) {
                Backup(player, entity, next);
            } else {
                PostFrom(player, roll < 95 ? "time" : "catalog", BackendJson::object(), &m_Reads, next);
            }
        }
    }

    /// A backup of 64 KB: the address, the bytes, and the end of the upload.
    void Backup(const std::shared_ptr<Player>& player, const BackendJson& entity, const Done& next) {
        PostFrom(player, "files/begin", entity, &m_Backups,
                 [this, player, entity, next](int status, const BackendJson& answer) {
                     if (status != 200) {
                         return next(status, answer);
                     }
                     SendFrom(player, "PUT", "/" + QByteArray::fromStdString(answer.value("address", "")),
                              QByteArray(64 * 1024, 's'), &m_Backups,
                              [this, player, entity, next](int, const BackendJson&) {
                                  PostFrom(player, "files/finish", entity, &m_Backups, next);
                              });
                 });
    }

    static constexpr int ATTACKERS = 4;
    static constexpr int UNREAD_PEERS = 10;
    static constexpr int UNREAD_ASKS = 40;
    static constexpr int HOARDED_CONNECTIONS = 520;
    static constexpr int SLOW_LARGE_PEERS = 40;
    static constexpr qint64 LARGE_BYTES = 8'000'000;

    /// An account of the attackers', logged in from 127.0.0.1 as they all are.
    void WithAttacker(
        const std::function<void(const QByteArray& session, const std::string& playerId)>& then) {
        const BackendJson login = {
            {"title", "starstead"}, {"deviceId", Secrets::NewToken().toStdString()}, {"create", true}};
        Post(m_Registrar, {}, "login/device", login, &m_Attack, [then](int, const BackendJson& answer) {
            then(QByteArray::fromStdString(answer.value("session", "")), answer.value("playerId", ""));
        });
    }

    static QByteArray JsonList(int entries, const QByteArray& entry) {
        QByteArray text = "[";
        for (int at = 0; at < entries; ++at) {
            text += (at == 0 ? "" : ",") + entry;
        }
        return text + "]";
    }

    /// Without pause, a log-in of 300 KB and a write of player data of 6 MB, each a list of empty objects.
    void SendHostileBodies(QNetworkAccessManager* network, const QByteArray& session, int turn) {
        if (m_IsOver) {
            return;
        }
        static const QByteArray LOG_IN =
            R"({"title": "starstead", "deviceId": "x", "x": )" + JsonList(100'000, "{}") + "}";
        static const QByteArray WRITE = R"({"values": {}, "x": )" + JsonList(2'000'000, "{}") + "}";
        QNetworkRequest request(
            m_Url.resolved(QUrl(turn % 2 == 0 ? "/api/login/device" : "/api/data/write")));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        request.setRawHeader("Authorization", "Bearer " + session);
        Send(network->post(request, turn % 2 == 0 ? LOG_IN : WRITE), &m_Attack,
             [this, network, session, turn](int, const BackendJson&) {
                 SendHostileBodies(network, session, turn + 1);
             });
    }

    void StoreLargeBackup(const QByteArray& session, const std::string& playerId,
                          const std::function<void(const QByteArray& address)>& then) {
        const BackendJson file = {
            {"entityId", playerId}, {"entityType", "title_player_account"}, {"name", "save"}};
        Post(m_Registrar, session, "files/begin", file, &m_Attack, [=, this](int, const BackendJson& begun) {
            QNetworkRequest put(
                m_Url.resolved(QUrl("/" + QString::fromStdString(begun.value("address", "")))));
            put.setRawHeader("Authorization", "Bearer " + session);
            Send(m_Registrar->put(put, QByteArray(LARGE_BYTES, 'b')), &m_Attack,
                 [=, this](int, const BackendJson&) {
                     Post(m_Registrar, session, "files/finish", file, &m_Attack,
                          [=, this](int, const BackendJson&) {
                              Post(m_Registrar, session, "files/list", file, &m_Attack,
                                   [=](int, const BackendJson& list) {
                                       then(QByteArray::fromStdString(list["files"][0].value("address", "")));
                                   });
                          });
                 });
        });
    }

    /// A connection that asks for the backup again and again and reads none of the answers; when it is hung
    /// up on, another takes its place.
    void AskWithoutReading(const QByteArray& session, const QByteArray& address) {
        if (m_IsOver) {
            return;
        }
        auto* socket = new QTcpSocket(this);
        socket->setReadBufferSize(1);
        connect(socket, &QTcpSocket::connected, socket, [socket, session, address] {
            QByteArray asks;
            for (int ask = 0; ask < UNREAD_ASKS; ++ask) {
                asks += "GET /" + address + " HTTP/1.1\r\nHost: load\r\nAuthorization: Bearer " + session +
                        "\r\n\r\n";
            }
            socket->write(asks);
        });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket, session, address] {
            ++m_AttackHungUp;
            socket->deleteLater();
            AskWithoutReading(session, address);
        });
        socket->connectToHost(m_Url.host(), static_cast<quint16>(m_Url.port()));
    }

    /// A connection from 127.0.0.1 that sends nothing, opened again as soon as it is hung up on.
    void HoldConnection() {
        if (m_IsOver) {
            return;
        }
        auto* socket = new QTcpSocket(this);
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            ++m_AttackHungUp;
            socket->deleteLater();
            QTimer::singleShot(50, this, &Load::HoldConnection);
        });
        connect(socket, &QTcpSocket::errorOccurred, this, [this, socket] {
            if (socket->state() == QAbstractSocket::UnconnectedState) {
                socket->deleteLater();
                QTimer::singleShot(50, this, &Load::HoldConnection);
            }
        });
        socket->connectToHost(m_Url.host(), static_cast<quint16>(m_Url.port()));
    }

    void MakeAccounts(QNetworkAccessManager* network) {
        if (m_IsOver) {
            return;
        }
        const BackendJson login = {
            {"title", "starstead"}, {"deviceId", Secrets::NewToken().toStdString()}, {"create", true}};
        Post(network, {}, "login/device", login, &m_Attack,
             [this, network](int, const BackendJson&) { MakeAccounts(network); });
    }

    /// Backups of 8 MB, one after another without pause.
    void WriteBackups(QNetworkAccessManager* network, const QByteArray& session,
                      const std::string& playerId) {
        if (m_IsOver) {
            return;
        }
        const BackendJson file = {{"entityId", playerId},
                                  {"entityType", "title_player_account"},
                                  {"name", "save" + std::to_string(QRandomGenerator::global()->bounded(4))}};
        const auto again = [=, this](int, const BackendJson&) { WriteBackups(network, session, playerId); };
        Post(network, session, "files/begin", file, &m_Attack,
             [=, this](int status, const BackendJson& begun) {
                 if (status != 200) {
                     return QTimer::singleShot(100, this, [=] { again(status, begun); });
                 }
                 QNetworkRequest put(
                     m_Url.resolved(QUrl("/" + QString::fromStdString(begun.value("address", "")))));
                 put.setRawHeader("Authorization", "Bearer " + session);
                 Send(network->put(put, QByteArray(LARGE_BYTES, 'b')), &m_Attack,
                      [=, this](int, const BackendJson&) {
                          Post(network, session, "files/finish", file, &m_Attack, again);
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
    /// A connection that sends an upload of `announced` bytes, `piece` bytes every `every` ms, and opens
    /// again when it is hung up on or answered.
    void HoldSlowly(const QByteArray& session, qint64 announced, qint64 piece, int every) {
        if (m_IsOver) {
            return;
        }
        auto* socket = new QTcpSocket(this);
        auto* drip = new QTimer(socket);
        connect(socket, &QTcpSocket::connected, socket, [=] {
            socket->write("PUT /uploads/0 HTTP/1.1\r\nHost: load\r\nAuthorization: Bearer " + session +
                          "\r\nContent-Length: " + QByteArray::number(announced) + "\r\n\r\n");
            drip->start(every);
        });
        connect(drip, &QTimer::timeout, socket, [socket, piece] { socket->write(QByteArray(piece, 'x')); });
        connect(socket, &QTcpSocket::disconnected, this, [=, this] {
            ++m_SlowHungUp;
            socket->deleteLater();
            HoldSlowly(session, announced, piece, every);
        });
        socket->connectToHost(m_Url.host(), static_cast<quint16>(m_Url.port()));
    }

    /// Of all the service's processes together.
    qint64 HostsMemory(const char* field) const {
        qint64 megabytes = 0;
        for (const auto& host : m_Hosts) {
            megabytes += MemoryOf(host->processId(), field);
        }
        return megabytes;
    }

    void Report() {
        if (!m_Settings.attackOnly.isEmpty()) {
            return ReportAttack();
        }
        const double seconds = m_Settings.seconds;
        const qint64 peak = std::max(m_PeakMegabytes, HostsMemory("VmHWM:"));
        QFile loadAverage("/proc/loadavg");
        loadAverage.open(QIODevice::ReadOnly);
        QTextStream out(stdout);
        out << QString("%1 players (%2 of them signing in), attack %3, %4 s, syncs held %5 ms\n")
                   .arg(m_Settings.players)
                   .arg(std::min(m_Settings.signingPlayers, m_Settings.players))
                   .arg(m_Settings.attack)
                   .arg(seconds)
                   .arg(m_Settings.slowSyncMilliseconds);
        out << QString("the service: %1 processes on %2\n")
                   .arg(m_Hosts.size())
                   .arg(m_Settings.database.isEmpty() ? "a new SQLite file" : "a PostgreSQL server");
        for (const auto& [name, timings] :
             {std::pair<const char*, Timings*>{"setup", &m_Setup},
              {"ordinary", &m_Ordinary},
              {"  reads (inventory, leaderboards, time, catalog)", &m_Reads},
              {"  writes (spends, rewards, stamps, statistics, player data)", &m_Writes},
              {"  backups (address, 64 KB upload, end)", &m_Backups},
              {"players' own sign-ins", &m_OwnSignIns}}) {
            line(name, *timings, out, seconds);
        }
        m_Attacker.waitForFinished(10'000);
        out << "attack: " << m_Settings.attack << "\n" << m_Attacker.readAllStandardOutput();
        out << QString("service's peak memory (all %1 of its processes): %2 MB, at the end %3 MB\n")
                   .arg(m_Hosts.size())
                   .arg(peak)
                   .arg(HostsMemory("VmRSS:"));
        out << "load average (1, 5, 15 min): " << loadAverage.readAll().split(' ').mid(0, 3).join(' ')
            << "\n";
        out.flush();
        for (const auto& host : m_Hosts) {
            host->kill();
            host->waitForFinished();
        }
        QCoreApplication::exit(m_Ordinary.errors == 0 && m_Setup.errors == 0 && m_OwnSignIns.errors == 0 ? 0
                                                                                                         : 1);
    }

    /// The attackers' own account of what they sent.
    void ReportAttack() {
        QTextStream out(stdout);
        const auto line = [&](const char* name, Timings& timings) {
            out << QString("%1: %2 requests, p50 %3 ms, p99 %4 ms, %5 refused\n")
                       .arg(name)
                       .arg(timings.milliseconds.size())
                       .arg(timings.Percentile(0.5), 0, 'f', 1)
                       .arg(timings.Percentile(0.99), 0, 'f', 1)
                       .arg(timings.errors);
            for (const auto& [error, count] : timings.errorsByName) {
                out << QString("    %1 x %2\n").arg(count).arg(error);
            }
        };
        line("  wrong sign-ins", m_SignIns);
        line("  the attackers' other requests", m_Attack);
        out << QString("  slow connections hung up: %1, the attackers' other connections hung up: %2\n")
                   .arg(m_SlowHungUp)
                   .arg(m_AttackHungUp);
        out.flush();
        QCoreApplication::exit(0);
    }

    Settings m_Settings;
    QTemporaryDir m_Folder;
    std::vector<std::unique_ptr<QProcess>> m_Hosts;
    QProcess m_Attacker;
    QUrl m_Url;
    QNetworkAccessManager* m_Registrar = new QNetworkAccessManager(this);
    bool m_IsOver = false;
    Timings m_Setup;
    /// The ordinary requests of the step of the search for the limit that is being played.
    Timings m_Step;
    double m_Rate = 0;
    /// Requests that the step's rate asked for, since the last were sent.
    double m_Owed = 0;
    QElapsedTimer m_Sent;
    /// Requests of the step that had no player to send them, who all waited for answers.
    int m_Unsent = 0;
    int m_Over = 0;  ///< steps running that did not hold
    /// The players who wait for no answer.
    std::deque<std::shared_ptr<Player>> m_Idle;
    int m_Playing = 0;
    int m_Lost = 0;  ///< players whose log-in failed
    QStringList m_Steps;
    /// The rate, p50 and p99 of the fastest step that held.
    std::array<double, 3> m_Held = {};
    Timings m_Ordinary;
    Timings m_Reads{.whole = &m_Ordinary};
    Timings m_Writes{.whole = &m_Ordinary};
    Timings m_Backups{.whole = &m_Ordinary};
    Timings m_OwnSignIns;
    Timings m_SignIns;
    int m_SlowHungUp = 0;
    Timings m_Attack;
    int m_AttackHungUp = 0;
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
        {"signing", "Players who also sign in with a name now and then, from their own address.", "N", "10"},
        {"slow-sync", "Holds up each of the service's disk syncs this long, as a busy disk would.", "MS",
         "0"},
        {"host", "The service's program.", "FILE",
         QCoreApplication::applicationDirPath() + "/starstead-backend"},
        {"attack",
         "What else hits the service meanwhile: none; guesses (passphrases guessed without pause, and "
         "uploads "
         "sent a byte at a time); trickle (40 uploads of 8 MB, each sent in some 16 s); bodies (log-ins of "
         "300 KB and writes of 6 MB of empty objects); unread (connections "
         "that "
         "ask for an 8 MB backup again and again and read nothing); connections (one address holding 520 "
         "silent "
         "connections); accounts (accounts made without pause from one address); backups (8 MB backups "
         "written "
         "without pause).",
         "NAME", "guesses"},
        {"cheater-hours",
         "Instead of the load, plays a cheating client for this many hours of a clock of its own, and "
         "reports its "
         "take against honest play's.",
         "N", "0"},
        {"database",
         "The service's database: a postgresql:// address of an empty database on a server, instead of a new "
         "file.",
         "ADDRESS"},
        {"processes", "Processes of the service, sharing the database and one port.", "N", "1"},
        {"find-limit",
         "Instead of players at a fixed pace, sends requests at a rate that rises in steps of this many "
         "seconds, each 1.2 times the one before, until two steps running have passed --most-p99, failed a "
         "request or found every player waiting for an answer, and reports the fastest step that held.",
         "SECONDS", "0"},
        {"most-p99", "The p99 in milliseconds that a step of --find-limit may reach.", "MS", "100"},
        {"first-rate", "The requests a second of the first step of --find-limit.", "N", "20"},
        {"attack-only", "Only attacks the service at this address (the attackers' own process).", "URL"},
        {"economy", "The economy that the cheating client is paid by.", "FILE",
         QCoreApplication::applicationDirPath() + "/content/data/economy.json"},
    });
    options.process(application);
    if (const int hours = options.value("cheater-hours").toInt(); hours > 0) {
        const QString report = CheatingClient::Run(options.value("economy"), hours);
        QTextStream(report.startsWith("error:") ? stderr : stdout) << report;
        return report.startsWith("error:") ? EXIT_FAILURE : EXIT_SUCCESS;
    }
    if (!std::ranges::any_of(ATTACKS,
                             [&](const char* attack) { return options.value("attack") == attack; })) {
        QTextStream(stderr) << "--attack: no such attack " << options.value("attack") << Qt::endl;
        return EXIT_FAILURE;
    }
    Load load({options.value("players").toInt(), options.value("guessers").toInt(),
               options.value("slow").toInt(), options.value("seconds").toInt(),
               options.value("signing").toInt(), options.value("slow-sync").toInt(), options.value("host"),
               QCoreApplication::applicationDirPath() + "/libstarstead-slow-sync.so", options.value("attack"),
               options.value("attack-only"), options.value("database"),
               std::max(1, options.value("processes").toInt()), options.value("find-limit").toInt(),
               options.value("most-p99").toDouble(), options.value("first-rate").toDouble()});
    if (options.value("attack-only").isEmpty() && !load.StartHost()) {
        return EXIT_FAILURE;
    }
    load.Run();
    return QCoreApplication::exec();
}
