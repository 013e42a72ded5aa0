#include "BraskHttpManager.h"

namespace Brask {

HttpManager* HttpManager::instance = nullptr;

HttpManager* HttpManager::GetInstance() { return instance; }

void HttpManager::CreateInstance() {
    if (!instance)
        instance = new HttpManager();
}

void HttpManager::DestroyInstance() {
    delete instance;
    instance = nullptr;
}

void HttpManager::update() {}

} // namespace Brask
