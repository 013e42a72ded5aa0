#pragma once
// Owns a request builder of the HTTP library and frees it.
#include "netlib.h"

#include <utility>

namespace Brask {

class HttpRequestBuilder {
public:
    explicit HttpRequestBuilder(::HttpRequestBuilder* builder) : builder(builder) {}
    HttpRequestBuilder(HttpRequestBuilder&& other) noexcept : builder(std::exchange(other.builder, nullptr)) {}
    HttpRequestBuilder& operator=(HttpRequestBuilder&& other) noexcept {
        std::swap(builder, other.builder);
        return *this;
    }
    HttpRequestBuilder(const HttpRequestBuilder&) = delete;
    HttpRequestBuilder& operator=(const HttpRequestBuilder&) = delete;
    ~HttpRequestBuilder() {
        if (builder)
            qorhttp_request_builder_delete(builder);
    }

    ::HttpRequestBuilder* get() const { return builder; }

private:
    ::HttpRequestBuilder* builder = nullptr;
};

} // namespace Brask
