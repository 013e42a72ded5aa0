// A small DNS client that asks the name servers of the settings directly
// (A and AAAA over UDP, TCP when an answer comes truncated). Off unless the
// settings name servers: by default only the system's resolver is used.
#pragma once

#include "ConnectionError.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/udp.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace httpclient {

struct DnsLookupResult {
    enum class Status { Ok, NoConnectors, NoRecords, Io, ProtoIo, Other };
    Status status = Status::Other;
    std::vector<boost::asio::ip::address> addresses; // IPv6 and IPv4 answers, in order
    IoError io;
    std::string description;
};

class DnsLookup;

// Looks up the A and AAAA records of 'host' at 'servers' (2 asked at a
// time, 5 s per query, 2 attempts). 'done' runs once on the worker thread.
// Answers with addresses are kept (32 of them, each for its records' time
// to live) and given again without asking.
std::shared_ptr<DnsLookup> startDnsLookup(boost::asio::io_context& io, const std::string& host,
                                          const std::vector<boost::asio::ip::udp::endpoint>& servers,
                                          std::function<void(DnsLookupResult)> done);
void cancelDnsLookup(const std::shared_ptr<DnsLookup>& lookup);
// Drops every kept answer (the name servers changed).
void forgetDnsAnswers();

// Wire format, exposed for tests: a query for one name and type, and the
// addresses of a response (bounded by the bytes that remain).
bool buildDnsQuery(const std::string& host, uint16_t id, uint16_t type, std::vector<uint8_t>& out);
enum class DnsParse { Ok, NoRecords, Truncated, Malformed, ServerFailure };
// 'ttl' (may be null) gets the smallest time to live of the records taken.
DnsParse parseDnsResponse(const uint8_t* data, size_t size, uint16_t id, uint16_t type,
                          std::vector<boost::asio::ip::address>& out, uint32_t* ttl = nullptr);

} // namespace httpclient
