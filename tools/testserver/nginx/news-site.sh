#!/bin/sh
# The news count script, the news page and the more-games list served as
# static files by Debian's nginx on 127.0.0.1, over HTTPS with the test
# server's certificate, so the menu can be tried against a stock web server
# as well as vurn-testserver. Never listens beyond the machine.
#   news-site.sh start BUILD_FOLDER [PORT]   (default port 8443)
#   news-site.sh stop BUILD_FOLDER
# Then point the configuration at it (data/config.yaml, rebuild the rom):
#   newsCountApi: "https://127.0.0.1:8443/news/demo/count"
#   newsPageUrl:  "https://127.0.0.1:8443/news/demo/page"
#   moreGamesApi: "https://127.0.0.1:8443/moregames/demo"
# and start the game trusting the test authority (the setting the online
# tests use), e.g. with build/tools/testserver/certs/ca.pem.
# nginx answers a POST to a static file with 405: the more-games location
# turns that into the file (error_page 405 =200), as a script would answer.
set -eu
action=$1 build=$(cd "$2" && pwd) port=${3:-8443}
site=$build/nginx-news
certs=$build/tools/testserver/certs

case $action in
start)
    mkdir -p "$site/root/news/demo" "$site/root/moregames" "$site/logs"
    printf '{"unread": 3}\n' >"$site/root/news/demo/count"
    printf '<!doctype html><title>News</title><p>Three news since your last visit.</p>\n' \
        >"$site/root/news/demo/page"
    cat >"$site/root/moregames/demo" <<'JSON'
{"uptodate": false, "ts": 1, "sections": [
 {"section_id": 1, "games": [{"image": "MenuScene/box.png", "width": 400, "height": 300, "titleHeight": 40,
   "title": "An app", "url": "https://games.example.org/app"}]},
 {"section_id": 2, "games": [{"image": "MenuScene/box.png", "width": 400, "height": 300, "titleHeight": 40,
   "title": "A board game", "url": "https://games.example.org/board"}]}]}
JSON
    cat >"$site/nginx.conf" <<CONF
daemon on;
pid $site/nginx.pid;
error_log $site/logs/error.log;
events {}
http {
    access_log $site/logs/access.log;
    server {
        listen 127.0.0.1:$port ssl;
        ssl_certificate $certs/server.pem;
        ssl_certificate_key $certs/server.key;
        root $site/root;
        location /news/ { default_type application/json; }
        location = /news/demo/page { default_type text/html; }
        location /moregames/ { default_type application/json; error_page 405 =200 \$uri; }
    }
}
CONF
    nginx -p "$site" -c "$site/nginx.conf"
    echo "news site on https://127.0.0.1:$port"
    ;;
stop)
    [ -s "$site/nginx.pid" ] && kill "$(cat "$site/nginx.pid")"
    ;;
esac
