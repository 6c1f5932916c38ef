#include "data/time/NtpServerDateGatter.h"

#include <netdb.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "data/time/OrvoServerUtil.h"
#include "data/time/OrvoTimeUtil.h"
#include "data/time/TrustedTimeSettings.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/io/Network.h"
#include "engine/io/UdpSocket.h"
#include "engine/object/Registry.h"
#include "engine/task/Awaitables.h"
#include "engine/time/Time.h"

GH_COMPONENT(NtpServerDateGatter, "NtpServerDateGatter");

namespace {

std::uint32_t BigEndian32(const std::vector<std::uint8_t>& bytes, size_t at) {
    return (std::uint32_t(bytes[at]) << 24) | (std::uint32_t(bytes[at + 1]) << 16) |
           (std::uint32_t(bytes[at + 2]) << 8) | std::uint32_t(bytes[at + 3]);
}

// The numeric addresses a host name stands for, written as the socket reports a sender; throws
// when the name service says there are none.
std::vector<std::string> NumericAddresses(const std::string& host) {
    std::vector<std::string> out;
    addrinfo hints{};
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (int status = ::getaddrinfo(host.c_str(), nullptr, &hints, &found); status != 0)
        throw std::runtime_error("cannot resolve " + host + ": " + ::gai_strerror(status));
    for (addrinfo* it = found; it; it = it->ai_next) {
        char text[NI_MAXHOST] = "";
        if (::getnameinfo(it->ai_addr, it->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST) == 0)
            out.emplace_back(text);
    }
    ::freeaddrinfo(found);
    return out;
}

NtpServerDateGatter::Resolver& ResolverInUse() {
    static NtpServerDateGatter::Resolver resolver;
    return resolver;
}
GH_STATIC_RESET([] { ResolverInUse() = nullptr; });

}  // namespace

// One exchange, owned jointly by the component and its worker.
struct NtpServerDateGatter::Exchange {
    std::string host;
    std::uint16_t port = 0;
    double waitSeconds = 0;
    Resolver resolve;

    // Cleared by the worker after reply (or the failure) is complete.
    std::atomic<bool> running{true};
    std::atomic<bool> quit{false};
    // Lets a frame wait a moment for a reply that is about to arrive (see WaitForReply).
    std::mutex doneMutex;
    std::condition_variable done;
    // Written by the worker before `running` is cleared.
    bool failed = true;
    std::string failure;
    std::vector<std::uint8_t> reply;

    void Run();
};

void NtpServerDateGatter::Exchange::Run() {
    using namespace std::chrono;
    gh::net::UdpSocket sock;
    try {
        const std::vector<std::string> server = resolve ? resolve(host) : NumericAddresses(host);
        if (server.empty()) throw std::runtime_error("cannot resolve " + host);
        // Any local address and a port the system chooses: the server answers the sender's port.
        sock.Open(0);
        // The first address that can be reached; the lookup is not repeated.
        for (size_t i = 0;; ++i) {
            try {
                sock.SendTo(server[i], port, RequestPacket());
                break;
            } catch (const std::exception&) {
                if (i + 1 == server.size()) throw;
            }
        }
        const auto deadline =
            steady_clock::now() + duration_cast<steady_clock::duration>(duration<double>(waitSeconds));
        failure = "no reply from " + host + " within " + std::to_string(waitSeconds) + " seconds";
        // Short slices, so that a worker whose component has gone ends soon.
        while (!quit.load(std::memory_order_relaxed) && steady_clock::now() < deadline) {
            auto left = duration_cast<milliseconds>(deadline - steady_clock::now());
            auto datagram = sock.Receive(std::clamp(left, milliseconds(1), milliseconds(100)), 512);
            if (!datagram) continue;
            // Only the server's answer counts; anything else on the socket is not the time.
            if (datagram->fromPort != port ||
                std::find(server.begin(), server.end(), datagram->fromHost) == server.end())
                continue;
            if (datagram->bytes.size() < NTP_PACKET_SIZE) {
                failure =
                    "the reply holds " + std::to_string(datagram->bytes.size()) + " bytes, fewer than 48";
            } else {
                reply = std::move(datagram->bytes);
                failed = false;
            }
            break;
        }
    } catch (const std::exception& e) {
        failed = true;
        failure = e.what();
    }
    sock.Close();
    {
        std::lock_guard lock(doneMutex);
        running.store(false, std::memory_order_release);
    }
    done.notify_all();
}

void NtpServerDateGatter::SetResolver(Resolver resolver) { ResolverInUse() = std::move(resolver); }

std::vector<std::uint8_t> NtpServerDateGatter::RequestPacket() {
    std::vector<std::uint8_t> packet(NTP_PACKET_SIZE, 0);
    packet[0] = 0x0B;
    return packet;
}

double NtpServerDateGatter::TransmitTimeStamp(const std::vector<std::uint8_t>& reply) {
    double seconds = BigEndian32(reply, 40);
    double fraction = BigEndian32(reply, 44);
    double stamp = seconds - NTP_TO_UNIX_SECONDS + fraction / 4294967295.0;
    return std::round(stamp * 1000.0) / 1000.0;
}

gh::LocalDateTime NtpServerDateGatter::Date() const {
    return OrvoTimeUtil::AddSeconds(ntpDate, gh::Time::realtimeSinceStartup() - rcvAppDate);
}

DateTimeEntity NtpServerDateGatter::CurrentDate() const {
    if (!gh::Network::IsReachable()) return DateTimeEntity(DateTimeState::EMPTY);
    if (errorDataTimeCount < MAX_ERROR_DATA_TIME_COUNT) return DateTimeEntity(Date());
    return DateTimeEntity(gh::DeviceClock::NowLocal());
}

bool NtpServerDateGatter::IsExchangeRunning() const {
    return askingTimeService || (exchange && exchange->running.load(std::memory_order_acquire));
}

void NtpServerDateGatter::Start() {
    // Without datagrams (a browser page) the date comes from the JSON time service, under the
    // same rules: one request per start, and no trusted date when it fails.
    if (!gh::net::UdpSocket::Available()) {
        askingTimeService = true;
        StartCoroutine(AskTimeService(this));
        gh::Log::Info("Asking the time service.");
        return;
    }
    if (gh::Network::IsReachable()) BeginExchange();
    StartCoroutine(WaitForReply(this));
}

void NtpServerDateGatter::BeginExchange() {
    const TrustedTimeSettings& settings = TrustedTimeSettings::Get();
    exchange = std::make_shared<Exchange>();
    exchange->host = settings.ntpHost;
    exchange->port = settings.ntpPort;
    exchange->waitSeconds = settings.replyWaitSeconds;
    exchange->resolve = ResolverInUse();
    try {
        std::thread([work = exchange] { work->Run(); }).detach();
    } catch (const std::system_error& e) {
        exchange->failure = e.what();
        exchange->running.store(false, std::memory_order_release);
        return;
    }
    gh::Log::Info("Thread is started.");
}

gh::Task<void> NtpServerDateGatter::WaitForReply(gh::Ref<NtpServerDateGatter> self) {
    // Offline nothing is sent: the one exchange waits until the network is there.
    while (self && !self->exchange) {
        if (gh::Network::IsReachable()) {
            self->BeginExchange();
            break;
        }
        auto next = gh::NextFrame();
        co_await next;
    }
    while (self && self->IsExchangeRunning()) {
        self->WaitBriefly();
        if (!self->IsExchangeRunning()) break;
        auto next = gh::NextFrame();
        co_await next;
    }
    if (self) self->TakeOverReply();
}

// Each frame gives the worker up to a millisecond to finish: a nearby server's reply is then
// taken over in the frame it arrives, and a headless run (whose frames take no real time) sees
// it after the same number of frames every time.
void NtpServerDateGatter::WaitBriefly() {
    std::unique_lock lock(exchange->doneMutex);
    exchange->done.wait_for(lock, std::chrono::milliseconds(1), [this] { return !IsExchangeRunning(); });
}

void NtpServerDateGatter::TakeOverReply() {
    if (exchange->failed) {
        ++errorDataTimeCount;
        // Offline play is ordinary: the economy simply waits for a trusted date another run.
        gh::Log::Info("The trusted date is not available this run: " + exchange->failure);
        return;
    }
    rcvData = exchange->reply;
    rcvAppDate = static_cast<float>(gh::Time::realtimeSinceStartup());
    ntpDate = gh::DeviceClock::ToLocal(TransmitTimeStamp(rcvData));
    received = true;
}

gh::Task<void> NtpServerDateGatter::AskTimeService(gh::Ref<NtpServerDateGatter> self) {
    std::optional<gh::LocalDateTime> answer;
    auto ask = Orvo::Information::OrvoServerUtil::GetNTPServerTime(
        [&answer](gh::LocalDateTime date) { answer = date; });
    co_await ask;
    if (!self) co_return;
    self->askingTimeService = false;
    if (!answer) {
        ++self->errorDataTimeCount;
        gh::Log::Info("The trusted date is not available this run: the time service gave none");
        co_return;
    }
    self->rcvAppDate = static_cast<float>(gh::Time::realtimeSinceStartup());
    self->ntpDate = *answer;
    self->received = true;
    gh::Log::Info("The trusted date came from the time service.");
}

void NtpServerDateGatter::OnDestroy() { StopExchange(); }

NtpServerDateGatter::~NtpServerDateGatter() { StopExchange(); }

// Never waits: the worker may be inside a name lookup that only the name service can end. It
// stops at its next look at `quit` and writes only into the exchange it shares.
void NtpServerDateGatter::StopExchange() {
    if (exchange) exchange->quit.store(true, std::memory_order_relaxed);
}
