#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/time/DateTimeEntity.h"
#include "engine/object/Component.h"
#include "engine/object/Fields.h"
#include "engine/task/Task.h"

// The trusted date: one NTP exchange when the component starts (or, offline, once the network is
// there), on a worker thread, then advanced by the application's own running time. Host, port and
// the reply wait come from TrustedTimeSettings. Where the platform has no datagrams (a browser
// page), one request to the JSON time service of the same settings takes the exchange's place.
class NtpServerDateGatter : public gh::Component {
  public:
    static constexpr int32_t MAX_ERROR_DATA_TIME_COUNT = 30;
    static constexpr size_t NTP_PACKET_SIZE = 48;
    // Seconds from 1900-01-01 (the NTP epoch) to 1970-01-01.
    static constexpr double NTP_TO_UNIX_SECONDS = 2208988800.0;

    // The server's time at the moment the reply was taken over, local; year 1 until then.
    gh::LocalDateTime ntpDate;
    // Real running time at that moment, in seconds.
    float rcvAppDate = 0;
    std::vector<std::uint8_t> rcvData;
    // One count per failed exchange (no reply within the wait, a short reply, a network error).
    int32_t errorDataTimeCount = 0;

    gh::LocalDateTime Date() const;
    DateTimeEntity CurrentDate() const;
    bool ExistServerError() const { return errorDataTimeCount >= MAX_ERROR_DATA_TIME_COUNT; }
    void ResetServerErrorCount() { errorDataTimeCount = 0; }

    // The worker is still waiting for its reply.
    bool IsExchangeRunning() const;
    // A reply has been taken over: the date is trusted.
    bool HasTrustedDate() const { return received; }

    // The request datagram: byte 0 is 0x0B (version 1, client mode), the rest 0.
    static std::vector<std::uint8_t> RequestPacket();
    // Bytes 40..47 of a reply (transmit seconds and fraction since 1900, big-endian) as seconds
    // since 1970, rounded to whole milliseconds. The reply must hold at least 48 bytes.
    static double TransmitTimeStamp(const std::vector<std::uint8_t>& reply);

    ~NtpServerDateGatter() override;
    void Start() override;
    void OnDestroy() override;

    // Turns the server's host name into its numeric addresses (none: it cannot be resolved). It
    // runs on the worker and may block as long as the name service takes. Empty: the system's.
    using Resolver = std::function<std::vector<std::string>(const std::string& host)>;
    static void SetResolver(Resolver resolver);

    static void Fields(gh::FieldSet<NtpServerDateGatter>&) {}

  private:
    struct Exchange;

    void BeginExchange();
    static gh::Task<void> WaitForReply(gh::Ref<NtpServerDateGatter> self);
    // The date from the JSON time service, where the platform has no datagrams.
    static gh::Task<void> AskTimeService(gh::Ref<NtpServerDateGatter> self);
    void WaitBriefly();
    void TakeOverReply();
    void StopExchange();

    // Shared with the worker, which is never waited for: a name lookup or a reply can take
    // longer than anyone should wait at quitting, and the worker then still has what it writes.
    std::shared_ptr<Exchange> exchange;
    bool askingTimeService = false;
    bool received = false;
};
