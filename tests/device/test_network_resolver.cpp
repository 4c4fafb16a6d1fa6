// SPDX-FileCopyrightText: 2026 The kelmar-print authors
// SPDX-License-Identifier: Apache-2.0

#include "device/bonjour_wait.h"
#include "device/device_uri.h"
#include "device/network_resolver.h"
#include "tests/support/loop_waiter.h"

#include <QElapsedTimer>
#include <QSemaphore>
#include <QtTest>

#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <csignal>

#include <array>
#include <future>

using namespace Qt::StringLiterals;

using Resolver = QVNetworkResolver_M880;

// A system whose clock, host names and Bonjour services are set by the test.
class FakeSystem
{
public:
    FakeSystem()
    {
        Resolver::setServices(
            {.now = [this] { return now; },
             .addressOfHost = [this](const QByteArray &name, int family) { return lookUp(name, family); },
             .resolveService =
                 [this](const char *name, const char *type, const char *domain, DNSServiceResolveReply reply,
                        void *context) {
                     asked += QStringLiteral("%1|%2|%3")
                                  .arg(QLatin1String(name), QLatin1String(type), QLatin1String(domain));
                     if (servicesAnswer)
                         reply(nullptr, 0, 0, 0, nullptr, serviceTarget, 0, 0, nullptr, context);
                 }});
    }
    ~FakeSystem() { Resolver::setServices(ResolverServices::system()); }

    QDateTime now = QDateTime::fromSecsSinceEpoch(1'000'000'000);
    QHash<QByteArray, const char *> ipv4, ipv6;
    const char *serviceTarget = nullptr; // of every service; null in an error reply
    bool servicesAnswer = true;
    bool throws = false;
    QStringList asked; // services as name|type|domain, hosts as name/4 or name/6

private:
    QByteArray lookUp(const QByteArray &name, int family)
    {
        asked += QStringLiteral("%1/%2").arg(QLatin1String(name), family == AF_INET ? u"4" : u"6");
        if (throws)
            throw std::runtime_error("look-up");
        return (family == AF_INET ? ipv4 : ipv6).value(name);
    }
};

class TestNetworkResolver : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void hostOfUri_data();
    void hostOfUri();
    void resolves_data();
    void resolves();
    void linkLocalAddressKeepsItsScope();
    void failureIsRememberedFor120Seconds();
    void successIsAskedAnew();
    void nilHost();
    void lockIsReleasedWhenALookUpThrows();
    void whatWasGivenUpIsAskedAnew();
    void silentServiceHasNoEarlierAddress();
    void waitsForAReply();
};

void TestNetworkResolver::hostOfUri_data()
{
    QTest::addColumn<QString>("host"); // null if there is none
    const auto row = [](const char *uri, const char *host) { QTest::newRow(uri) << QString::fromUtf8(host); };
    row("socket://user:secret@host_name:9100", "host_name");
    row("lpd://Printer.example/queue", "Printer.example");
    row("ipp://[2001:db8::1]:631/ipp/print", "2001:db8::1");
    row("ipp://[fe80::1%25eth0]/ipp", "fe80::1%eth0");
    row("ipp://[v1.fe80::1+eth0]/ipp", "fe80::1%eth0");
    row("dnssd://50%25%20B%C3%BCro%20%40%20home._ipp._tcp.local./?uuid=1",
        "50% Büro @ home._ipp._tcp.local.");
    row("socket://host:notaport/", "host");
    row("socket://:9100", nullptr);
    row("usb:///dev/usb/lp0", nullptr);
    row("socket://[::1/", nullptr);
    row("nonsense", nullptr);
    row("", nullptr);
}

void TestNetworkResolver::hostOfUri()
{
    QFETCH(QString, host);
    const QString got = hostOfDeviceUri(QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(got, host);
    QCOMPARE(got.isNull(), host.isNull());
}

void TestNetworkResolver::resolves_data()
{
    QTest::addColumn<QString>("address"); // null if empty
    QTest::addColumn<QString>("asked");
    const auto row = [](const char *host, const char *address, const char *asked) {
        QTest::newRow(host) << QString::fromLatin1(address) << QString::fromUtf8(asked);
    };
    row("192.168.1.20", "192.168.1.20", "");
    row("fe80::1", "fe80::1", "");
    row("fe80::1%eth0", "fe80::1%2", "fe80::1%eth0/4, fe80::1%eth0/6");
    row("fe80::1%", "", "fe80::1%/4, fe80::1%/6");
    row("both.example", "10.0.0.4", "both.example/4");
    row("six.example", "2001:db8::6", "six.example/4, six.example/6");
    row("Office Printer._ipp._tcp.local", "10.0.0.5", "Office Printer|_ipp._tcp.|local., orb.local./4");
    row("printer._pdl-datastream._tcp.local.", "10.0.0.5",
        "printer|_pdl-datastream._tcp.|local., orb.local./4");
    row("a.b._ipp._tcp.local", "", "a.b._ipp._tcp.local/4, a.b._ipp._tcp.local/6");
    row("Büro._ipp._tcp.local", "", "");
}

void TestNetworkResolver::resolves()
{
    QFETCH(QString, address);
    const QString host = QString::fromUtf8(QTest::currentDataTag());
    FakeSystem system;
    system.ipv4 = {{"both.example", "10.0.0.4"}, {"orb.local.", "10.0.0.5"}};
    system.ipv6 = {
        {"both.example", "2001:db8::4"}, {"six.example", "2001:db8::6"}, {"fe80::1%eth0", "fe80::1%2"}};
    system.serviceTarget = "orb.local.";
    QCOMPARE(Resolver::resolveToIP(host), address);
    QTEST(system.asked.join(u", "), "asked");
    QCOMPARE(Resolver::cache().value(host).toMap(),
             (QVariantMap{{u"ResolvesTo"_s, address.isEmpty() ? u"_%%DoesntResolve%%_"_s : address},
                          {u"AgeOfResolution"_s, system.now}}));
}

void TestNetworkResolver::linkLocalAddressKeepsItsScope()
{
    QVERIFY(!Resolver().stringIsAnIP(u"fe80::1%lo"_s));
    QCOMPARE(Resolver::resolveToIP(u"fe80::1%lo"_s), u"fe80::1%lo"_s);
    QVERIFY(Resolver::resolveToIP(u"fe80::1%nosuch0"_s).isNull());
}

void TestNetworkResolver::failureIsRememberedFor120Seconds()
{
    FakeSystem system;
    const QString host = u"Away._ipp._tcp.local"_s;
    const QDateTime start = system.now;
    QVERIFY(Resolver::resolveToIP(host).isNull());
    QCOMPARE(system.asked.join(u' '),
             u"Away|_ipp._tcp.|local. Away._ipp._tcp.local/4 Away._ipp._tcp.local/6"_s);
    system.ipv4 = {{"Away._ipp._tcp.local", "10.0.0.9"}, {"away._ipp._tcp.local", "10.0.0.8"}};
    system.now = start.addMSecs(119'900);
    QVERIFY(Resolver::resolveToIP(host).isNull());
    QCOMPARE(system.asked.size(), 3);
    QCOMPARE(Resolver::resolveToIP(host.toLower()), u"10.0.0.8"_s); // another key
    system.now = start.addMSecs(120'000);
    QCOMPARE(Resolver::resolveToIP(host), u"10.0.0.9"_s);
}

void TestNetworkResolver::successIsAskedAnew()
{
    FakeSystem system;
    const QString host = u"moving.example"_s;
    for (const char *address : {"10.0.0.1", "10.0.0.2"}) {
        system.now = system.now.addSecs(1);
        system.ipv4 = {{"moving.example", address}};
        QCOMPARE(Resolver::resolveToIP(host), QString::fromLatin1(address));
        QCOMPARE(Resolver::checkCacheForHost(host), QString::fromLatin1(address));
        QCOMPARE(Resolver::cache().value(host).toMap().value(QVAgeKey), system.now);
    }
    // The date of the cache is stored among the hosts; a host of that name finds it, but it is not a record.
    QVERIFY(Resolver::cache().value(u"AgeOfResolution"_s).typeId() == QMetaType::QDateTime);
    QVERIFY(Resolver::checkCacheForHost(u"AgeOfResolution"_s).isNull());
}

void TestNetworkResolver::nilHost()
{
    const FakeSystem system;
    const auto before = Resolver::cache();
    platform::PrintSession session;
    Resolver::addToCacheForHost(u"10.0.0.1"_s, {});
    QVERIFY(Resolver::ipFromPrintSession(nullptr).isNull());
    QVERIFY(Resolver::ipFromPrintSession(&session).isNull());
    session.printer = platform::Printer{u"q"_s, u"usb:///dev/usb/lp0"_s};
    QVERIFY(Resolver::ipFromPrintSession(&session).isNull());
    QVERIFY(system.asked.isEmpty());
    QCOMPARE(Resolver::cache(), before);
    session.printer->deviceUri = u"socket://10.2.3.4:9100"_s;
    QCOMPARE(Resolver::ipFromPrintSession(&session), u"10.2.3.4"_s);
}

void TestNetworkResolver::lockIsReleasedWhenALookUpThrows()
{
    FakeSystem system;
    system.throws = true;
    QVERIFY_EXCEPTION_THROWN(Resolver::resolveToIP(u"throws.example"_s), std::runtime_error);
    auto other = std::async(std::launch::async, [] { return Resolver::resolveToIP(u"10.0.0.1"_s); });
    QCOMPARE(other.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    QVERIFY(!Resolver::cache().contains(u"throws.example"_s));
}

void TestNetworkResolver::whatWasGivenUpIsAskedAnew()
{
    const QString host = u"Slow._ipp._tcp.local"_s;
    const auto answer = std::make_shared<QSemaphore>();
    Resolver::setServices({.now = [] { return QDateTime::currentDateTimeUtc(); },
                           .addressOfHost =
                               [answer](const QByteArray &, int) {
                                   answer->acquire();
                                   return QByteArray("10.0.0.1");
                               },
                           .resolveService = [](auto...) {}});
    const auto waiter = std::make_shared<LoopWaiter>();
    {
        const platform::Waiter::Scope scope(waiter);
        QTimer::singleShot(10, this, [&] { waiter->giveUp(); });
        QVERIFY(Resolver::resolveToIP(host).isNull());
        QVERIFY(Resolver::resolveToIP(host).isNull()); // at once
    }
    QVERIFY(!Resolver::cache().contains(host));
    answer->release(2);
    QCOMPARE(Resolver::resolveToIP(host), u"10.0.0.1"_s);
    QTRY_VERIFY(!platform::Background::isUnderWay());
    Resolver::setServices(ResolverServices::system());
}

void TestNetworkResolver::silentServiceHasNoEarlierAddress()
{
    FakeSystem system;
    system.servicesAnswer = false;
    Resolver resolver;
    resolver.setIP(u"10.0.0.1"_s);
    QVERIFY(resolver.resolveFromBonjour(u"Orb._ipp._tcp.local"_s).isNull());
}

void TestNetworkResolver::waitsForAReply()
{
    using bonjour::Progress;
    constexpr std::chrono::milliseconds budget(50);
    std::array<int, 2> ends{};
    QCOMPARE(::pipe(ends.data()), 0);
    // A signal does not end the wait.
    ::signal(SIGALRM, [](int) {});
    const itimerval soon{{0, 10'000}, {0, 10'000}};
    QCOMPARE(::setitimer(ITIMER_REAL, &soon, nullptr), 0);
    QElapsedTimer clock;
    clock.start();
    const auto never = [] { return Progress::Pending; };
    QVERIFY(!bonjour::waitForReply(ends[0], budget, never));
    QVERIFY(clock.elapsed() >= 50);
    const itimerval off{};
    ::setitimer(ITIMER_REAL, &off, nullptr);
    // A descriptor that is always readable but never provides a reply does not extend the wait.
    QCOMPARE(::write(ends[1], "abc", 3), 3);
    QVERIFY(!bonjour::waitForReply(ends[0], budget, never));
    QVERIFY(clock.elapsed() >= 100 && clock.elapsed() < 2000);
    ::close(ends[1]);
    QVERIFY(!bonjour::waitForReply(ends[0], std::chrono::seconds(5), [] { return Progress::Failed; }));
    ::close(ends[0]);
}

QTEST_GUILESS_MAIN(TestNetworkResolver)
#include "test_network_resolver.moc"
