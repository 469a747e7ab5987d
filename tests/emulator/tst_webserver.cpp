// The panel's server under requests that no page sends: the right ones are answered, the others refused, and
// the panel goes on.
#include "emulator/web/picturemessage.h"
#include "emulator/web/webserver.h"
#include "emulatorrig.h"
#include "tests/testprogram.h"

#include <QHostInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkProxy>
#include <QWebSocket>

namespace
{
const QByteArray get = "GET /api/layout.json HTTP/1.1\r\nHost: localhost\r\n";

QByteArray post(const QByteArray &path, const QByteArray &body, const QByteArray &headers = QByteArray())
{
    return "POST " + path + " HTTP/1.1\r\nHost: localhost\r\n" + headers +
           "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

/// A message as it goes over the wire, with a mask of zeros.
QByteArray text(const QByteArray &message)
{
    return QByteArray("\x81") + char(0x80 | message.size()) + QByteArray(4, '\0') + message;
}

QByteArray handshake(const QByteArray &query = QByteArray())
{
    return "GET /api/stream" + query +
           " HTTP/1.1\r\nHost: localhost\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
           "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\n\r\n";
}

QString tokenIn(const QString &link)
{
    return link.section("token=", 1);
}
} // namespace

class TestWebServer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        m_rig = std::make_unique<EmulatorRig>();
        QVERIFY(m_rig->open());
        m_server = std::make_unique<WebServer>(*m_rig->emulator, QHostAddress(QHostAddress::LocalHost));
        m_open = std::make_unique<WebServer>(*m_rig->emulator, QHostAddress(QHostAddress::AnyIPv4));
        QCOMPARE(m_server->open(0), QString());
        QCOMPARE(m_open->open(0), QString());
        QVERIFY(!m_server->needsToken() && m_open->needsToken());
        QVERIFY(tokenIn(m_open->driveLink()).size() >= 32 && m_open->driveLink().contains('#'));
        QVERIFY(tokenIn(m_open->driveLink()) != tokenIn(m_open->lookLink()));
    }

    void requestsAreAnswered_data()
    {
        // open: where a token is needed
        const DataRows<QByteArray, bool, int> row{"request", "open", "status"};
        const QByteArray leds = R"(["help", "leds", "--json"])", end = "\r\n";
        row("page", "GET / HTTP/1.1\r\nHost: localhost\r\n\r\n", false, 200);
        row("page, with a token to come", "GET / HTTP/1.1\r\nHost: localhost\r\n\r\n", true, 200);
        row("script", "GET /main.js HTTP/1.1\r\nHost: 127.0.0.1:80\r\n\r\n", false, 200);
        row("by the name of the machine", "GET / HTTP/1.1\r\nHost: MACHINE\r\n\r\n", false, 200);
        row("by another's name", "GET / HTTP/1.1\r\nHost: elsewhere.example\r\n\r\n", false, 421);
        row("by no name", "GET / HTTP/1.1\r\n\r\n", false, 421);
        row("by two names", "GET / HTTP/1.1\r\nHost: localhost\r\nHost: 127.0.0.1\r\n\r\n", false, 400);
        row("no such file", "GET /nosuch.js HTTP/1.1\r\nHost: localhost\r\n\r\n", false, 404);
        row("up", "GET /../page.qrc HTTP/1.1\r\nHost: localhost\r\n\r\n", false, 404);
        row("up, hidden", "GET /%2e%2e/%2e%2e/etc/passwd.json HTTP/1.1\r\nHost: localhost\r\n\r\n", false,
            404);
        row("layout", get + end, false, 200);
        row("dark LCD", "GET /api/screen.png HTTP/1.1\r\nHost: localhost\r\n\r\n", false, 409);
        row("last LCD", "GET /api/screen.png?last HTTP/1.1\r\nHost: localhost\r\n\r\n", false, 200);
        row("texts of no panel", "GET /api/screen.json HTTP/1.1\r\nHost: localhost\r\n\r\n", false, 409);
        row("stream without upgrade", "GET /api/stream HTTP/1.1\r\nHost: localhost\r\n\r\n", false, 404);
        row("wrong method", "GET /api/console HTTP/1.1\r\nHost: localhost\r\n\r\n", false, 405);
        row("word", post("/api/console", leds), false, 200);
        row("word of an own page", post("/api/console", leds, "Origin: http://localhost\r\n"), false, 200);
        row("word of another page", post("/api/console", leds, "Origin: http://elsewhere.example\r\n"), false,
            403);
        row("word of no page", post("/api/console", leds, "Origin: null\r\n"), false, 403);
        row("recording by another page", post("/api/recording/start", "", "Origin: https://localhost\r\n"),
            false, 403);
        row("no recording", post("/api/recording/stop", ""), false, 409);
        row("unknown word", post("/api/console", R"(["nosuch"])"), false, 400);
        row("refused word", post("/api/console", R"(["screen", "text"])"), false, 409);
        row("in vain", post("/api/console", R"(["wait", "log", "never", "0.05"])"), false, 504);
        row("without end", post("/api/console", R"(["log", "--follow"])"), false, 400);
        row("no words", post("/api/console", "[]"), false, 400);
        row("no JSON", post("/api/console", "key ok"), false, 400);
        row("no UTF-8", post("/api/console", "[\"key\", \"\xff\xfe\"]"), false, 400);
        row("no token", get + end, true, 401);
        row("wrong token", get + "Authorization: Bearer 0123456789abcdef0123456789abcdef\r\n\r\n", true, 401);
        row("empty token", get + "Authorization: Bearer \r\n\r\n", true, 401);
        row("token", get + "Authorization: Bearer DRIVE\r\n\r\n", true, 200);
        row("token in the query", "GET /api/layout.json?token=LOOK HTTP/1.1\r\nHost: localhost\r\n\r\n", true,
            200);
        row("looks", get + "Authorization: Bearer LOOK\r\n\r\n", true, 200);
        row("looks and speaks", post("/api/console", leds, "Authorization: Bearer LOOK\r\n"), true, 403);
        row("speaks", post("/api/console", leds, "Authorization: Bearer DRIVE\r\n"), true, 200);
        row("speaks for nobody", post("/api/console", leds), true, 401);
        row("asks to look only", post("/api/console?view", leds, "Authorization: Bearer DRIVE\r\n"), true,
            403);
        row("no request", "hello\r\n\r\n", false, 400);
        row("bytes", QByteArray(64, '\0') + "\r\n\r\n", false, 400);
        row("other protocol", "GET / SMTP/1.0\r\nHost: localhost\r\n\r\n", false, 400);
        row("header without a name", get + ": x\r\n\r\n", false, 400);
        row("folded header", get + " x\r\n\r\n", false, 400);
        row("endless head", get + "X: " + QByteArray(100000, 'x'), false, 431);
        row("long body", "POST /api/console HTTP/1.1\r\nHost: localhost\r\nContent-Length: 100000000\r\n\r\n",
            false, 413);
        row("negative body", "POST /api/console HTTP/1.1\r\nHost: localhost\r\nContent-Length: -1\r\n\r\n",
            false, 400);
        row("two lengths", post("/api/console", leds, "Content-Length: 1\r\n"), false, 400);
        row("pieces", "POST /api/console HTTP/1.1\r\nHost: localhost\r\nTransfer-Encoding: chunked\r\n\r\n",
            false, 501);
    }
    void requestsAreAnswered()
    {
        const auto [request, open, status] = fetched<QByteArray, bool, int>({"request", "open", "status"});
        const QByteArray answer = send(filled(request), (open ? m_open : m_server)->port());
        QVERIFY2(answer.startsWith("HTTP/1.1 " + QByteArray::number(status) + ' '), answer.left(300));
        QVERIFY2(answer.contains("\r\nX-Frame-Options: DENY\r\n"), answer);
        QVERIFY2(!answer.toLower().contains("access-control-allow"), answer);
    }

    void streamsAreRefused_data()
    {
        const DataRows<QString, QByteArray, bool, bool> row{"query", "origin", "open", "taken"};
        row("by a program", "", {}, false, true);
        row("by another page", "", "http://elsewhere.example", false, false);
        row("by a file", "", "null", false, false);
        row("no token", "", {}, true, false);
        row("wrong token", "token=1234", {}, true, false);
        row("token", "token=DRIVE", {}, true, true);
        row("token and another page", "token=DRIVE", "http://elsewhere.example", true, false);
        row("looks", "token=LOOK", {}, true, true);
    }
    void streamsAreRefused()
    {
        const auto [query, origin, open, taken] =
            fetched<QString, QByteArray, bool, bool>({"query", "origin", "open", "taken"});
        QNetworkRequest request(QUrl(QString("ws://localhost:%1/api/stream?%2")
                                         .arg((open ? m_open : m_server)->port())
                                         .arg(QString(filled(query.toLatin1())))));
        if (!origin.isEmpty())
            request.setRawHeader("Origin", origin);
        QWebSocket socket;
        bool ended = false, welcomed = false;
        connect(&socket, &QWebSocket::textMessageReceived, &socket, [&] { welcomed = true; });
        connect(&socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), &socket,
                [&] { ended = true; });
        connect(&socket, &QWebSocket::disconnected, &socket, [&] { ended = true; });
        // The program's own side says an origin of its own accord; the request's comes in its place.
        socket.open(request);
        QVERIFY(QTest::qWaitFor([&] { return ended || welcomed; }));
        QCOMPARE(welcomed, taken);
    }

    void messagesEndTheirViewer_data()
    {
        // frame: as it goes over the wire, but for its mask of zeros
        const DataRows<QByteArray, int, bool> row{"frame", "code", "looks"};
        row("100 MB", QByteArray::fromHex("81ff0000000005f5e10000000000") + "abc", 1009, false);
        row("100 MB of bytes", QByteArray::fromHex("82ff0000000005f5e10000000000"), 1009, false);
        row("no UTF-8", text("\xff\xfe\xfd"), 1007, false);
        row("bytes", QByteArray::fromHex("82810000000041"), 1003, false);
        row("no JSON", text("hello"), 1008, false);
        row("nothing to do", text(R"({"do":"nosuch"})"), 1008, false);
        row("key by a looker", text(R"({"do":"hold","key":"ok","down":true})"), 1008, true);
        row("word by a looker", text(R"({"do":"word","id":1,"words":["key","ok"]})"), 1008, true);
    }
    void messagesEndTheirViewer()
    {
        const auto [frame, code, looks] = fetched<QByteArray, int, bool>({"frame", "code", "looks"});
        m_rig->panel->keys();
        const QByteArray answer = send(handshake(looks ? "?view" : "") + frame, m_server->port());
        QVERIFY2(answer.startsWith("HTTP/1.1 101"), answer);
        const QByteArray close = QByteArray(1, char(code >> 8)) + char(code & 0xff);
        QVERIFY2(answer.contains(close), answer.toHex());
        QCOMPARE(m_rig->panel->keys().size(), 0);
    }

    void aThousandConnectionsAreRefused()
    {
        constexpr int many = 1000, kept = 64, together = 40;
        std::vector<std::unique_ptr<QTcpSocket>> sockets;
        const auto count = [&](QAbstractSocket::SocketState state) {
            return std::count_if(sockets.begin(), sockets.end(),
                                 [state](const auto &socket) { return socket->state() == state; });
        };
        for (int i = 0; i < many; ++i) {
            sockets.push_back(std::make_unique<QTcpSocket>());
            sockets.back()->connectToHost(QHostAddress::LocalHost, m_server->port());
            // More at once would wait for the system, not for the server.
            if (i % together == 0)
                QVERIFY(QTest::qWaitFor([&] { return count(QAbstractSocket::ConnectingState) == 0; }));
        }
        QVERIFY(
            QTest::qWaitFor([&] { return count(QAbstractSocket::UnconnectedState) >= many - kept; }, 30000));
        QVERIFY(count(QAbstractSocket::ConnectedState) > 0);
        // The console is another way, and once they have gone the page is there again.
        QCOMPARE(m_rig->ask("key ok"), QByteArray("ok"));
        sockets.clear();
        QVERIFY(
            QTest::qWaitFor([&] { return send(get + "\r\n", m_server->port()).startsWith("HTTP/1.1 200"); }));
    }

    void whoSaysNothingIsDropped()
    {
        QCOMPARE(send("GET / HTTP/1.1\r\n", m_server->port()), QByteArray());
        // A viewer that is out of reach with a key down: the key goes up.
        m_rig->panel->keys();
        QVERIFY(send(handshake() + text(R"({"do":"hold","key":"esc","down":true})"), m_server->port())
                    .startsWith("HTTP/1.1 101"));
        QCOMPARE(m_rig->panel->keys().size(), 2);
    }

    void wordsNameNoFile_data()
    {
        addNames("words", {"cd /", "screen /FILE.png --last", "screen FILE.png --last", "record FILE",
                           "replay FILE", "replay FILE 2 --check"});
    }
    void wordsNameNoFile()
    {
        QFETCH(QString, words);
        const QString name = m_rig->file("of-a-page");
        const QJsonArray list = QJsonArray::fromStringList(words.replace("FILE", name).split(' '));
        const QByteArray answer = send(post("/api/console", QJsonDocument(list).toJson()), m_server->port());
        QVERIFY2(answer.startsWith("HTTP/1.1 409") && answer.contains("files are named at the machine"),
                 answer);
        QVERIFY(!QFile::exists(name) && !QFile::exists(name + ".png"));
    }

    void everyPathIsDescribed()
    {
        const QByteArray file =
            send("GET /openapi.json HTTP/1.1\r\nHost: localhost\r\n\r\n", m_server->port());
        const QJsonObject paths =
            QJsonDocument::fromJson(file.mid(file.indexOf("\r\n\r\n"))).object()["paths"].toObject();
        QCOMPARE(paths.keys(), Api::paths() + QStringList{"/api/stream"});
        for (const QString &path : paths.keys()) {
            for (const QString &method : paths[path].toObject().keys()) {
                const QByteArray answer = send(method.toUpper().toLatin1() + ' ' + path.toLatin1() +
                                                   " HTTP/1.1\r\nHost: localhost\r\n\r\n",
                                               m_open->port());
                QVERIFY2(answer.startsWith(path == "/api/stream" ? "HTTP/1.1 404" : "HTTP/1.1 401"), answer);
            }
        }
    }

    void changesAreSmall_data()
    {
        const DataRows<QVector<QRect>, QVector<QRect>> row{"drawn", "sent"};
        using Rects = QVector<QRect>;
        row("nothing", Rects{}, Rects{});
        row("first pixel", Rects{{0, 0, 1, 1}}, Rects{{0, 0, 1, 1}});
        row("last pixel", Rects{{319, 239, 1, 1}}, Rects{{319, 239, 1, 1}});
        row("all", Rects{{0, 0, 320, 240}}, Rects{{0, 0, 320, 240}});
        row("near", Rects{{10, 10, 5, 5}, {30, 22, 2, 2}}, Rects{{10, 10, 22, 14}});
        row("apart", Rects{{10, 10, 5, 5}, {30, 23, 2, 2}}, Rects{{10, 10, 5, 5}, {30, 23, 2, 2}});
    }
    void changesAreSmall()
    {
        const auto [drawn, sent] = fetched<QVector<QRect>, QVector<QRect>>({"drawn", "sent"});
        QImage before(320, 240, QImage::Format_RGBX8888);
        before.fill(Qt::blue);
        QImage now = before;
        for (const QRect &rect : drawn)
            for (int y = rect.top(); y <= rect.bottom(); ++y)
                for (int x = rect.left(); x <= rect.right(); ++x)
                    now.setPixelColor(x, y, Qt::red);
        QCOMPARE(picture::changes(before, now), sent);
    }

    /// Whatever was sent: a panel still gets its keys.
    void cleanup()
    {
        m_rig->panel->keys();
        QVERIFY(send(post("/api/console", R"(["key", "ok"])"), m_server->port()).startsWith("HTTP/1.1 200"));
        QCOMPARE(m_rig->panel->keys().size(), 2);
    }

    void cleanupTestCase()
    {
        m_open.reset();
        m_server.reset();
        m_rig.reset();
    }

private:
    /// All that comes back until the server ends it.
    QByteArray send(const QByteArray &request, quint16 port)
    {
        QTcpSocket socket;
        QByteArray answer;
        connect(&socket, &QTcpSocket::readyRead, &socket, [&] { answer += socket.readAll(); });
        socket.connectToHost(QHostAddress::LocalHost, port);
        socket.write(request);
        const bool ended = QTest::qWaitFor(
            [&] { return socket.state() == QAbstractSocket::UnconnectedState && socket.error() != -1; },
            15000);
        return ended ? answer : "no end: " + answer;
    }

    QByteArray filled(QByteArray text) const
    {
        return text.replace("DRIVE", tokenIn(m_open->driveLink()).toLatin1())
            .replace("LOOK", tokenIn(m_open->lookLink()).toLatin1())
            .replace("MACHINE", QHostInfo::localHostName().toLatin1());
    }

    std::unique_ptr<EmulatorRig> m_rig;
    std::unique_ptr<WebServer> m_server; ///< on the loopback address
    std::unique_ptr<WebServer> m_open;   ///< on all
};

FPD_TEST_GUILESS(TestWebServer)
#include "tst_webserver.moc"
