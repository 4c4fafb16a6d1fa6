// SPDX-FileCopyrightText: 2026 The kelmar-print authors
// SPDX-License-Identifier: Apache-2.0

#include "device/bonjour_wait.h"
#include "device/device_uri.h"
#include "device/network_resolver.h"

#include <QElapsedTimer>
#include <QtTest>

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <future>

// A system with a clock, host names and Bonjour services that the test sets.
class FakeSystem
{
public:
    FakeSystem()
    {
        QVNetworkResolver_M880::setServices(
            {.now = [this] { return now; },
             .hostByName = [this](const char *name, int family) { return lookUp(name, family); },
             .resolveService =
                 [this](const char *name, const char *type, const char *domain, DNSServiceResolveReply reply,
                        void *context) {
                     asked += QStringLiteral("%1|%2|%3")
                                  .arg(QLatin1String(name), QLatin1String(type), QLatin1String(domain));
                     if (serviceReplies)
                         reply(nullptr, 0, 0, 0, nullptr, serviceTarget, 0, 0, nullptr, context);
                 }});
    }
    ~FakeSystem() { QVNetworkResolver_M880::setServices(ResolverServices::system()); }

    QDateTime now = QDateTime::fromSecsSinceEpoch(1'000'000'000);
    QHash<QByteArray, const char *> ipv4, ipv6;
    bool serviceReplies = false;
    const char *serviceTarget = nullptr;
    bool throws = false;
    QStringList asked; // services as name|type|domain, hosts as name/4 or name/6

private:
    hostent *lookUp(const char *name, int family)
    {
        asked += QStringLiteral("%1/%2").arg(QLatin1String(name), family == AF_INET ? u"4" : u"6");
        if (throws)
            throw std::runtime_error("look-up");
        const char *text = (family == AF_INET ? ipv4 : ipv6).value(name);
        if (text == nullptr)
            return nullptr;
        ::inet_pton(family, text, m_bytes.data());
        m_found.h_addrtype = family;
        m_found.h_addr_list = m_list.data();
        return &m_found;
    }

    std::array<char, 16> m_bytes{};
    std::array<char *, 2> m_list{m_bytes.data(), nullptr};
    hostent m_found{};
};

class TestNetworkResolver : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void hostOfUri_data();
    void hostOfUri();
    void resolves_data();
    void resolves();
    void failureIsRememberedFor120Seconds();
    void successIsAskedAnew();
    void cacheContents();
    void nilHost();
    void lockIsReleasedWhenALookUpThrows();
    void waitTakesAsManyReadsAsAReplyNeeds();
    void waitEndsWithItsBudget();
    void waitTakesAnyDescriptorNumber();
};

void TestNetworkResolver::hostOfUri_data()
{
    QTest::addColumn<QString>("uri");
    QTest::addColumn<QString>("host"); // nil where null
    const auto row = [](const char *uri, const char *host) {
        QTest::newRow(uri) << QString::fromUtf8(uri)
                           << (host == nullptr ? QString() : QString::fromUtf8(host));
    };
    row("socket://10.0.0.1:9100", "10.0.0.1");
    row("lpd://Printer.example/queue", "Printer.example");
    row("socket://user:secret@host_name", "host_name");
    row("ipp://[2001:db8::1]:631/ipp/print", "2001:db8::1");
    row("ipp://[fe80::1%25eth0]/ipp", "fe80::1%eth0");
    row("ipp://[v1.fe80::1+eth0]/ipp", "fe80::1%eth0");
    row("dnssd://Office%20Printer._ipp._tcp.local/?uuid=1", "Office Printer._ipp._tcp.local");
    row("dnssd://50%25%20B%C3%BCro%20%40%20home._ipp._tcp.local.", "50% Büro @ home._ipp._tcp.local.");
    row("socket://host:notaport/", "host");
    row("socket://:9100", nullptr);
    row("usb:///dev/usb/lp0", nullptr);
    row("file:/dev/null", nullptr);
    row("socket://[::1/", nullptr);
    row("nonsense", nullptr);
    row("", nullptr);
}

void TestNetworkResolver::hostOfUri()
{
    QFETCH(QString, uri);
    QFETCH(QString, host);
    QCOMPARE(hostOfDeviceUri(uri), host);
    QCOMPARE(hostOfDeviceUri(uri).isNull(), host.isNull());
}

void TestNetworkResolver::resolves_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("address"); // nil where empty
    QTest::addColumn<QString>("asked");
    const auto row = [](const char *host, const char *address, const char *asked) {
        QTest::newRow(host) << QString::fromUtf8(host) << QString::fromUtf8(address)
                            << QString::fromUtf8(asked);
    };
    row("192.168.1.20", "192.168.1.20", "");
    row("fe80::1", "fe80::1", "");
    row("fe80::1%eth0", "fe80::1%eth0", "");
    row("fe80::1%", "", "fe80::1%/4, fe80::1%/6");
    row("both.example", "10.0.0.4", "both.example/4");
    row("six.example", "2001:db8::6", "six.example/4, six.example/6");
    row("none.example", "", "none.example/4, none.example/6");
    row("Office Printer._ipp._tcp.local", "10.0.0.5", "Office Printer|_ipp._tcp.|local., orb.local./4");
    row("printer._pdl-datastream._tcp.local.", "10.0.0.5",
        "printer|_pdl-datastream._tcp.|local., orb.local./4");
    row("a.b._ipp._tcp.local", "", "a.b._ipp._tcp.local/4, a.b._ipp._tcp.local/6");
    row("Büro._ipp._tcp.local", "", "");
}

void TestNetworkResolver::resolves()
{
    QFETCH(QString, host);
    QFETCH(QString, address);
    FakeSystem system;
    system.ipv4 = {{"both.example", "10.0.0.4"}, {"orb.local.", "10.0.0.5"}};
    system.ipv6 = {{"both.example", "2001:db8::4"}, {"six.example", "2001:db8::6"}};
    system.serviceReplies = true;
    system.serviceTarget = "orb.local.";
    QCOMPARE(QVNetworkResolver_M880::resolveToIP(host), address);
    QFETCH(QString, asked);
    QCOMPARE(system.asked.join(u", "), asked);
    const QVariantMap record = QVNetworkResolver_M880::cache().value(host).toMap();
    QCOMPARE(record, (QVariantMap{{u"ResolvesTo"_qs, address.isEmpty() ? u"_%%DoesntResolve%%_"_qs : address},
                                  {u"AgeOfResolution"_qs, system.now}}));
}

void TestNetworkResolver::failureIsRememberedFor120Seconds()
{
    FakeSystem system;
    const QString host = u"away._ipp._tcp.local"_qs;
    const QDateTime start = system.now;
    // An error reply has no target; a host name is tried after it.
    system.serviceReplies = true;
    QVERIFY(QVNetworkResolver_M880::resolveToIP(host).isNull());
    QCOMPARE(system.asked.takeFirst(), u"away|_ipp._tcp.|local."_qs);
    QCOMPARE(system.asked.size(), 2);
    system.ipv4 = {{"away._ipp._tcp.local", "10.0.0.9"}};
    system.now = start.addMSecs(119'900);
    QVERIFY(QVNetworkResolver_M880::resolveToIP(host).isNull());
    QCOMPARE(system.asked.size(), 2);
    system.now = start.addMSecs(120'000);
    QCOMPARE(QVNetworkResolver_M880::resolveToIP(host), u"10.0.0.9"_qs);
}

void TestNetworkResolver::successIsAskedAnew()
{
    FakeSystem system;
    system.ipv4 = {{"moving.example", "10.0.0.1"}};
    QCOMPARE(QVNetworkResolver_M880::resolveToIP(u"moving.example"_qs), u"10.0.0.1"_qs);
    system.ipv4 = {{"moving.example", "10.0.0.2"}};
    system.now = system.now.addSecs(1);
    QCOMPARE(QVNetworkResolver_M880::resolveToIP(u"moving.example"_qs), u"10.0.0.2"_qs);
    QCOMPARE(QVNetworkResolver_M880::cache().value(u"moving.example"_qs).toMap().value(QVAgeKey), system.now);
}

void TestNetworkResolver::cacheContents()
{
    FakeSystem system;
    QVNetworkResolver_M880::initialize();
    QCOMPARE(QVNetworkResolver_M880::cache().value(u"AgeOfResolution"_qs).typeId(),
             int(QMetaType::QDateTime));
    // A host of that name finds the date, which is no record, and is looked up.
    QVERIFY(QVNetworkResolver_M880::checkCacheForHost(u"AgeOfResolution"_qs).isNull());
    QVNetworkResolver_M880::addToCacheForHost(u"10.1.1.1"_qs, u"Kept.example"_qs);
    QCOMPARE(QVNetworkResolver_M880::checkCacheForHost(u"Kept.example"_qs), u"10.1.1.1"_qs);
    QVERIFY(QVNetworkResolver_M880::checkCacheForHost(u"kept.example"_qs).isNull());
    system.now = system.now.addSecs(120);
    QVERIFY(QVNetworkResolver_M880::checkCacheForHost(u"Kept.example"_qs).isNull());
    QVERIFY(QVNetworkResolver_M880::cache().contains(u"Kept.example"_qs));
    system.now = {};
    QVERIFY(QVNetworkResolver_M880::checkCacheForHost(u"Kept.example"_qs).isNull());
}

void TestNetworkResolver::nilHost()
{
    FakeSystem system;
    const auto before = QVNetworkResolver_M880::cache();
    platform::PrintSession session;
    QVNetworkResolver_M880::addToCacheForHost(u"10.0.0.1"_qs, {});
    QVERIFY(QVNetworkResolver_M880::ipFromPrintSession(nullptr).isNull());
    QVERIFY(QVNetworkResolver_M880::ipFromPrintSession(&session).isNull());
    session.printer = platform::Printer{u"q"_qs, u"usb:///dev/usb/lp0"_qs};
    QVERIFY(QVNetworkResolver_M880::ipFromPrintSession(&session).isNull());
    QVERIFY(system.asked.isEmpty());
    QCOMPARE(QVNetworkResolver_M880::cache(), before);
    session.printer->deviceUri = u"socket://10.2.3.4:9100"_qs;
    QCOMPARE(QVNetworkResolver_M880::ipFromPrintSession(&session), u"10.2.3.4"_qs);
}

void TestNetworkResolver::lockIsReleasedWhenALookUpThrows()
{
    FakeSystem system;
    system.throws = true;
    QVERIFY_EXCEPTION_THROWN(QVNetworkResolver_M880::resolveToIP(u"throws.example"_qs), std::runtime_error);
    auto other =
        std::async(std::launch::async, [] { return QVNetworkResolver_M880::resolveToIP(u"10.0.0.1"_qs); });
    QCOMPARE(other.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    QVERIFY(!QVNetworkResolver_M880::cache().contains(u"throws.example"_qs));
}

void TestNetworkResolver::waitTakesAsManyReadsAsAReplyNeeds()
{
    std::array<int, 2> ends{};
    QCOMPARE(::pipe(ends.data()), 0);
    QCOMPARE(::write(ends[1], "abc", 3), 3);
    char read = 0;
    const auto step = [&] {
        return ::read(ends[0], &read, 1) == 1 && read != 'c' ? bonjour::Progress::Pending
                                                             : bonjour::Progress::Replied;
    };
    QVERIFY(bonjour::waitForReply(ends[0], std::chrono::seconds(5), step));
    QCOMPARE(read, 'c');
    ::close(ends[1]);
    QVERIFY(
        !bonjour::waitForReply(ends[0], std::chrono::seconds(5), [] { return bonjour::Progress::Failed; }));
    ::close(ends[0]);
}

void TestNetworkResolver::waitEndsWithItsBudget()
{
    std::array<int, 2> ends{};
    QCOMPARE(::pipe(ends.data()), 0);
    QElapsedTimer clock;
    clock.start();
    const auto never = [] { return bonjour::Progress::Pending; };
    QVERIFY(!bonjour::waitForReply(ends[0], std::chrono::milliseconds(50), never));
    // A descriptor that is always readable and never gives a reply ends it no later.
    QCOMPARE(::write(ends[1], "a", 1), 1);
    QVERIFY(!bonjour::waitForReply(ends[0], std::chrono::milliseconds(50), never));
    QVERIFY(clock.elapsed() >= 100 && clock.elapsed() < 2000);
    ::close(ends[0]);
    ::close(ends[1]);
}

void TestNetworkResolver::waitTakesAnyDescriptorNumber()
{
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = std::max<rlim_t>(limit.rlim_cur, std::min<rlim_t>(limit.rlim_max, 4096));
    ::setrlimit(RLIMIT_NOFILE, &limit);
    std::array<int, 2> ends{};
    QCOMPARE(::pipe(ends.data()), 0);
    const int high = ::dup2(ends[0], 3000);
    if (high < 0)
        QSKIP("no descriptors beyond 1024 here");
    QCOMPARE(::write(ends[1], "a", 1), 1);
    QVERIFY(bonjour::waitForReply(high, std::chrono::seconds(5), [] { return bonjour::Progress::Replied; }));
    for (const int fd : {ends[0], ends[1], high})
        ::close(fd);
}

QTEST_GUILESS_MAIN(TestNetworkResolver)
#include "test_network_resolver.moc"
