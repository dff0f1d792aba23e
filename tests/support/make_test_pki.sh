#!/usr/bin/env bash
# Makes, in folder $1, the certificates the HTTPS tests use:
#   ca.pem                      a test certificate authority
#   localhost.{pem,key}         a server certificate for DNS localhost, from ca
#   wrong-host.{pem,key}        a server certificate for another name, from ca
#   unknown-ca-localhost.{pem,key}  for localhost, from a second, unknown CA
set -euo pipefail
cd "$1"

new_key() { openssl genpkey -algorithm EC -pkeyopt ec_paramgen_curve:P-256 -out "$1" 2>/dev/null; }

make_ca() {  # <name> <common name>
  new_key "$1.key"
  openssl req -x509 -new -key "$1.key" -out "$1.pem" -days 2 -subj "/CN=$2" \
    -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign" 2>/dev/null
}

make_server() {  # <name> <dns name> <ca>
  new_key "$1.key"
  openssl req -new -key "$1.key" -out "$1.csr" -subj "/CN=$2" 2>/dev/null
  printf 'subjectAltName=DNS:%s\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n' "$2" > "$1.ext"
  openssl x509 -req -in "$1.csr" -CA "$3.pem" -CAkey "$3.key" -CAcreateserial \
    -out "$1.pem" -days 2 -extfile "$1.ext" 2>/dev/null
}

make_ca ca "Tovrin Test CA"
make_ca other-ca "Unknown Test CA"
make_server localhost localhost ca
make_server wrong-host wrong-host.invalid ca
make_server unknown-ca-localhost localhost other-ca
