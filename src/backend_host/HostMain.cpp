/*
 * Runs the game service as a console program: it reads the command line, loads the economy, hands
 * the database to a BackendService and serves HTTP until the event loop ends. The options are
 * checked first and the economy is read next, so a mistake in either ends the program before the
 * service is given the database. Failures handled here share one helper, which writes a line to
 * stderr and yields the exit code that main returns.
 */
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <malloc.h>

#include "backend/BackendHost.h"
#include "backend/BackendRefusal.h"
#include "backend/BackendService.h"

namespace {

// glibc gives blocks of at least this size their own mapping and unmaps them when they are freed.
// Setting the value also stops glibc from raising the threshold by itself as large blocks are
// freed.
constexpr int MMAP_THRESHOLD_BYTES = 256 * 1024;

int Fail(const QString& message) {
    QTextStream(stderr) << "starstead-backend: " << message << Qt::endl;
    return EXIT_FAILURE;
}

// Blocks until the application quits. The host works on the caller's service, which must therefore
// outlive this call.
int Serve(BackendService& service, const QHostAddress& address, quint16 port, bool isShared) {
    BackendHost host(service);
    QString error;
    QUrl url("http:");
    url.setHost(address.toString());
    // The URL takes the port that Listen answers, not the one asked for, since port 0 leaves the
    // choice to the system. Failure is told by the error text alone.
    url.setPort(host.Listen(address, port, error, isShared));
    if (!error.isEmpty()) {
        return Fail(QString("cannot listen on %1, port %2: %3").arg(address.toString()).arg(port).arg(error));
    }
    QTextStream(stdout) << "Listening on " << url.toString() << Qt::endl;
    return QCoreApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    // Requests and answers of megabytes come and go; each is given back to the system once it is gone, rather
    // than kept by the allocator for the next.
    mallopt(M_MMAP_THRESHOLD, MMAP_THRESHOLD_BYTES);
    // Must exist before the options are set up, because the default economy path is built from
    // applicationDirPath().
    const QCoreApplication application(argc, argv);
    QCommandLineParser options;
    options.setApplicationDescription("Hosts Starstead's game service over HTTP.");
    options.addHelpOption();
    options.addOptions({
        {{"database", "db"},
         "The service's database: an SQLite file, created when missing, or a PostgreSQL server's"
         " postgresql://user@host:port/name, whose tables are created when missing. Give the server's"
         " password in PGPASSFILE or PGPASSWORD rather than in the address, which others may see.",
         "FILE|ADDRESS"},
        {"port", "The port to listen on; 0 picks a free one.", "N", "8460"},
        {"listen", "The address to listen on.", "ADDRESS", "127.0.0.1"},
        {"economy", "The catalog, prices and rewards.", "FILE",
         QCoreApplication::applicationDirPath() + "/content/data/economy.json"},
        {"developer", "Offers the developer functions, which reset an account or grant it anything."},
        {"share-port",
         "Lets other processes on the same database listen on the same address and port; the system hands"
         " each new connection to one of them."},
        {"backup-megabytes", "What all players' backups may take together.", "MB", "10240"},
    });
    // Ends the program itself after --help or on an unknown option, so the code below sees only
    // options that parsed.
    options.process(application);

    bool isPort = false;
    // The conversion fails for text, negative numbers and anything above 65535, which leaves
    // isPort false.
    const quint16 port = options.value("port").toUShort(&isPort);
    const QHostAddress address(options.value("listen"));
    if (!options.positionalArguments().isEmpty()) {
        return Fail("unexpected argument " + options.positionalArguments().first());
    }
    if (options.value("database").isEmpty()) {
        return Fail("--database FILE or --database postgresql://... is required");
    }
    if (!isPort) {
        return Fail("--port needs a number from 0 to 65535");
    }
    bool isMegabytes = false;
    const qint64 backupMegabytes = options.value("backup-megabytes").toLongLong(&isMegabytes);
    if (!isMegabytes || backupMegabytes < 0) {
        return Fail("--backup-megabytes needs a whole number");
    }
    if (address.isNull()) {
        return Fail("--listen needs an IP address");
    }

    Economy economy;
    try {
        economy = Economy::Read(options.value("economy"));
    } catch (const BackendRefusal& refusal) {
        return Fail(refusal.what());
    }
    // Declared outside the try block so that the handler can still name the database.
    QString fileInUse;
    try {
        // The address without its password, which is not for the log.
        QUrl database(options.value("database"));
        database.setPassword({});
        fileInUse = BackendStore::IsServerAddress(options.value("database")) ? database.toString()
                                                                             : options.value("database");
        BackendService service(options.value("database"), std::move(economy),
                               QRandomGenerator::system()->generate(),
                               {.developerFunctions = options.isSet("developer"),
                                .mostFileBytes = backupMegabytes * 1024 * 1024});
        return Serve(service, address, port, options.isSet("share-port"));
    } catch (const BackendRefusal& refusal) {
        return Fail(fileInUse + ": " + refusal.what());
    }
}
