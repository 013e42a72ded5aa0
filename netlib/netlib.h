/*
 * netlib: the HTTP and WebSocket client library.
 *
 * Every request and every WebSocket connection runs on one background
 * thread of the library; these functions never wait for the network (only
 * qorhttp_request_builder_build waits until that thread has taken the
 * request on). Callers poll once a frame.
 *
 * Faults of the caller are reported by a neutral result (null, a non-zero
 * code, -1, 0) and a line in the library's log, never by stopping the
 * program. Texts passed in are NUL-terminated UTF-8 and copied; pointers
 * handed out stay owned by the library until their handle is deleted.
 */
#ifndef NETLIB_NETLIB_H
#define NETLIB_NETLIB_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ---- HTTP requests ---------------------------------------------------- */

typedef struct HttpRequestBuilder HttpRequestBuilder;
typedef struct HttpRequest HttpRequest;

/* Values of qorhttp_request_state. */
enum {
    COMPLETE_ERROR = 0,
    INITIALIZING = 1,
    EXECUTING = 2,
    DOWNLOADING = 3,
    COMPLETE_SUCCESS = 4
};

/* Result codes of the builder setters (0 is success). */
enum {
    BUILDER_NULL = 1,
    BUILDER_INVALID_UTF8 = 2,
    BUILDER_INVALID_HEADER = 3,
    BUILDER_INVALID_BODY_CHANGE = 4
};

/* url: absolute URL; method: one of GET POST PUT DELETE HEAD OPTIONS
 * CONNECT PATCH TRACE (upper case). Null on a bad URL or method. */
HttpRequestBuilder* qorhttp_new_request_builder(const char* url, const char* method);
HttpRequestBuilder* qorhttp_clone_request_builder(const HttpRequestBuilder* builder);
/* Content-Type and Content-Length are reserved (result 3). */
int32_t qorhttp_request_builder_set_header(HttpRequestBuilder* builder, const char* name, const char* value);
/* Form parameter: the query of a GET, an url-encoded body otherwise. */
int32_t qorhttp_request_builder_set_param(HttpRequestBuilder* builder, const char* name, const char* value);
/* Raw body; excludes form parameters and a second body (result 4). */
int32_t qorhttp_request_builder_set_body(HttpRequestBuilder* builder, const char* content_type,
                                         const char* data, size_t size);
void qorhttp_request_builder_delete(HttpRequestBuilder* builder);

/* Starts the request on the library's thread; the builder stays unchanged. */
HttpRequest* qorhttp_request_builder_build(const HttpRequestBuilder* builder);

int32_t qorhttp_request_state(const HttpRequest* request);
/* The status in COMPLETE_SUCCESS, -1 otherwise. */
int32_t qorhttp_request_http_status(const HttpRequest* request);
/* The error text in COMPLETE_ERROR, null otherwise. */
const char* qorhttp_request_get_error(const HttpRequest* request);
/* Header pairs in COMPLETE_SUCCESS (names in lower case); null past the end. */
const char* qorhttp_request_get_response_header_name(const HttpRequest* request, uint32_t index);
const char* qorhttp_request_get_response_header_value(const HttpRequest* request, uint32_t index);
const char* qorhttp_request_get_response_header_value_by_name(const HttpRequest* request, const char* name);
/* The body (not NUL-terminated) in COMPLETE_SUCCESS, null otherwise. */
const char* qorhttp_request_get_response_body(const HttpRequest* request);
size_t qorhttp_request_get_response_body_size(const HttpRequest* request);

/* Stops the request where it is; the handle must still be deleted. */
void qorhttp_request_cancel(HttpRequest* request);
void qorhttp_request_delete(HttpRequest* request);

/* Moves the oldest queued log line (not NUL-terminated) into buffer and
 * returns its length, or 0 when there is none. *skipped (may be null) gets
 * the number of lines dropped from the full queue just before this one. */
size_t qorhttp_pop_log(char* buffer, size_t capacity, uint32_t* skipped);

/* ---- Settings ---------------------------------------------------------- */

/* Certificate authorities (PEM, one or more) trusted beside the system's
 * roots for connections opened afterwards. Verification itself cannot be
 * switched off. Returns 0, or -1 (with a log line) when no certificate
 * could be read; null or "" removes the extra authorities. */
int32_t qorhttp_set_extra_root_certificates(const char* pem);

/* Name servers ("ip" or "ip:port", separated by commas) that the direct
 * DNS client asks beside the system's resolver. Null or "" (the default)
 * turns the direct client off. Returns 0, or -1 on a malformed list. */
int32_t qorhttp_set_dns_servers(const char* servers);

/* ---- WebSocket clients -------------------------------------------------- */

typedef struct WsClient WsClient;

/* Event types of WsEvent. */
enum {
    WS_EVENT_NONE = 0,
    WS_EVENT_OPENED = 1,
    WS_EVENT_CLOSED = 2,
    WS_EVENT_ERROR = 3,
    WS_EVENT_MESSAGE = 4
};

typedef struct WsEvent {
    int32_t type;
    const char* data;   /* text payloads are followed by a NUL byte */
    size_t length;      /* without that NUL */
    void* storage[3];   /* the library's own; never touched by callers */
} WsEvent;

/* Never null: a bad URL gives a client whose first poll is an error event. */
WsClient* websocket_connect(const char* url);
void websocket_send_text(WsClient* client, const char* text);
void websocket_send_binary(WsClient* client, const char* data, size_t length);
void websocket_flush(WsClient* client);
void websocket_close(WsClient* client);
/* A new event (type 0 when nothing waits); free it with websocket_free_event. */
WsEvent* websocket_poll(WsClient* client);
size_t websocket_poll_len(WsClient* client);
void websocket_free_event(WsEvent* event);
void websocket_free(WsClient* client);

#ifdef __cplusplus
}
#endif

#endif /* NETLIB_NETLIB_H */
