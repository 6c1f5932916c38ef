#include "data/NtpServerDateGatter.h"

#include <netdb.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <optional>

#include "data/OrvoServerUtil.h"
#include "data/OrvoTimeUtil.h"
#include "data/TrustedTimeSettings.h"
#include "engine/core/Log.h"
#include "engine/io/Network.h"
#include "engine/object/Registry.h"
#include "engine/task/Awaitables.h"
#include "engine/time/Time.h"

GH_COMPONENT(NtpServerDateGatter, "NtpServerDateGatter");

namespace {

std::uint32_t BigEndian32(const std::vector<std::uint8_t>& bytes, size_t at) {
    return (std::uint32_t(bytes[at]) << 24) | (std::uint32_t(bytes[at + 1]) << 16) |
           (std::uint32_t(bytes[at + 2]) << 8) | std::uint32_t(bytes[at + 3]);
}

// The numeric addresses a host name stands for, written as the socket reports a sender.
std::vector<std::string> NumericAddresses(const std::string& host) {
    std::vector<std::string> out;
    addrinfo hints{};
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return out;
    for (addrinfo* it = found; it; it = it->ai_next) {
        char text[NI_MAXHOST] = "";
        if (::getnameinfo(it->ai_addr, it->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST) == 0)
            out.emplace_back(text);
    }
    ::freeaddrinfo(found);
    return out;
}

}  // namespace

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

void NtpServerDateGatter::Start() {
    // Without datagrams (a browser page) the date comes from the JSON time service, under the
    // same rules: one request per start, and no trusted date when it fails.
    if (!gh::net::UdpSocket::Available()) {
        threadRunning.store(true, std::memory_order_release);
        StartCoroutine(AskTimeService(this));
        gh::Log::Info("Asking the time service.");
        return;
    }
    const TrustedTimeSettings& settings = TrustedTimeSettings::Get();
    threadRunning.store(true, std::memory_order_release);
    thread = std::thread(&NtpServerDateGatter::Exchange, this, settings.ntpHost, settings.ntpPort,
                         settings.replyWaitSeconds);
    StartCoroutine(WaitForReply(this));
    gh::Log::Info("Thread is started.");
}

void NtpServerDateGatter::Exchange(std::string host, std::uint16_t port, double waitSeconds) {
    using namespace std::chrono;
    try {
        // Any local address and a port the system chooses: the server answers the sender's port.
        sock.Open(0);
        const std::vector<std::string> server = NumericAddresses(host);
        sock.SendTo(host, port, RequestPacket());
        const auto deadline =
            steady_clock::now() + duration_cast<steady_clock::duration>(duration<double>(waitSeconds));
        exchangeFailed = true;
        failure = "no reply from " + host + " within " + std::to_string(waitSeconds) + " seconds";
        // Short slices, so that a quit need not wait for the whole limit.
        while (!quitRequested.load(std::memory_order_relaxed) && steady_clock::now() < deadline) {
            auto left = duration_cast<milliseconds>(deadline - steady_clock::now());
            auto reply = sock.Receive(std::clamp(left, milliseconds(1), milliseconds(100)), 512);
            if (!reply) continue;
            // Only the server's answer counts; anything else on the socket is not the time.
            if (reply->fromPort != port ||
                std::find(server.begin(), server.end(), reply->fromHost) == server.end())
                continue;
            if (reply->bytes.size() < NTP_PACKET_SIZE) {
                failure = "the reply holds " + std::to_string(reply->bytes.size()) + " bytes, fewer than 48";
            } else {
                rcvData = std::move(reply->bytes);
                exchangeFailed = false;
            }
            break;
        }
    } catch (const std::exception& e) {
        exchangeFailed = true;
        failure = e.what();
    }
    sock.Close();
    {
        std::lock_guard lock(doneMutex);
        threadRunning.store(false, std::memory_order_release);
    }
    done.notify_all();
}

gh::Task<void> NtpServerDateGatter::WaitForReply(gh::Ref<NtpServerDateGatter> self) {
    while (self && self->IsExchangeRunning()) {
        self->WaitBriefly();
        if (!self->IsExchangeRunning()) break;
        co_await gh::NextFrame();
    }
    if (self) self->TakeOverReply();
}

// Each frame gives the worker up to a millisecond to finish: a nearby server's reply is then
// taken over in the frame it arrives, and a headless run (whose frames take no real time) sees
// it after the same number of frames every time.
void NtpServerDateGatter::WaitBriefly() {
    std::unique_lock lock(doneMutex);
    done.wait_for(lock, std::chrono::milliseconds(1), [this] { return !IsExchangeRunning(); });
}

void NtpServerDateGatter::TakeOverReply() {
    if (thread.joinable()) thread.join();
    if (exchangeFailed) {
        ++errorDataTimeCount;
        // Offline play is ordinary: the economy simply waits for a trusted date another run.
        gh::Log::Info("The trusted date is not available this run: " + failure);
        return;
    }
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
    self->threadRunning.store(false, std::memory_order_release);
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

// The worker writes into this component: it must end before the component goes.
void NtpServerDateGatter::StopExchange() {
    quitRequested.store(true, std::memory_order_relaxed);
    if (thread.joinable()) thread.join();
    sock.Close();
}
