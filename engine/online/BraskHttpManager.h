#pragma once
// The process-wide queue of plain HTTP requests, polled once a frame on the
// main thread. Requests are added by the online client.
namespace Brask {

class HttpManager {
public:
    static HttpManager* GetInstance();
    static void CreateInstance();
    static void DestroyInstance();

    void update();

private:
    HttpManager() = default;
    static HttpManager* instance;
};

} // namespace Brask
