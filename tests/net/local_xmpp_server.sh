#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A private XMPP server on the loopback address for the network tests: prosody with its own configuration, data
# folder and certificate authority in FOLDER, the domain "localhost" and its conference service
# "conference.localhost", accounts given on the command line, no server-to-server link and no other port.
#
#   local_xmpp_server.sh start FOLDER PORT USER:PASSWORD...   (prints nothing; FOLDER/ca.pem is the authority)
#   local_xmpp_server.sh stop FOLDER
set -euo pipefail

command=${1:?start or stop}
folder=${2:?folder}

stop_server() {
  if [ -f "$folder/prosody.pid" ]; then
    local pid
    pid=$(cat "$folder/prosody.pid")
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null || true
    rm -f "$folder/prosody.pid"
  fi
}

if [ "$command" = stop ]; then
  stop_server
  exit 0
fi

port=${3:?port}
shift 3
mkdir -p "$folder/data"

# A certificate authority of the test's own, and the server's certificate for both of its names.
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Orbellis test authority" \
  -keyout "$folder/ca.key" -out "$folder/ca.pem" 2>/dev/null
openssl req -newkey rsa:2048 -nodes -subj "/CN=localhost" \
  -keyout "$folder/localhost.key" -out "$folder/localhost.csr" 2>/dev/null
printf 'subjectAltName=DNS:localhost,DNS:conference.localhost\n' >"$folder/names.ext"
openssl x509 -req -in "$folder/localhost.csr" -CA "$folder/ca.pem" -CAkey "$folder/ca.key" -CAcreateserial \
  -days 2 -extfile "$folder/names.ext" -out "$folder/localhost.crt" 2>/dev/null

cat >"$folder/prosody.cfg.lua" <<CONFIG
-- Written by the tests; nothing outside this folder is read or written.
run_as_root = true
pidfile = "$folder/prosody.pid"
data_path = "$folder/data"
log = { info = "$folder/prosody.log" }
interfaces = { "127.0.0.1" }
c2s_ports = { $port }
c2s_require_encryption = true
s2s_ports = { }
component_ports = { }
http_ports = { }
https_ports = { }
c2s_direct_tls_ports = { }
modules_enabled = { "roster", "saslauth", "tls", "disco", "ping", "posix" }
modules_disabled = { "s2s" }
authentication = "internal_hashed"
storage = "internal"
certificates = "$folder"
VirtualHost "localhost"
  ssl = { key = "$folder/localhost.key", certificate = "$folder/localhost.crt" }
Component "conference.localhost" "muc"
  ssl = { key = "$folder/localhost.key", certificate = "$folder/localhost.crt" }
CONFIG

for account in "$@"; do
  user=${account%%:*}
  password=${account#*:}
  prosodyctl --config "$folder/prosody.cfg.lua" register "$user" localhost "$password" >/dev/null
done

prosody --config "$folder/prosody.cfg.lua" >>"$folder/prosody.out" 2>&1 &
# Ready once the port answers.
for _ in $(seq 100); do
  if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
    exit 0
  fi
  sleep 0.1
done
echo "prosody did not start; see $folder/prosody.log" >&2
stop_server
exit 1
