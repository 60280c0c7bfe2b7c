;; The CRC-32 of bytes, as zlib computes it, for the page's start: the program's bytes are
;; checked with it where they must be checked at once, in a few hundredths of the time the same
;; loop takes in script that has not run before. The caller's memory holds the bytes from
;; offset 1024; the first 1024 bytes take the table, 256 words.
(module
  (import "m" "memoria" (memory 1))
  (func (export "suma") (param $largo i32) (result i32)
    (local $i i32) (local $c i32) (local $k i32)
    ;; The table: for each byte value, its CRC-32 without the bytes before it.
    (loop $tabla
      (local.set $c (local.get $i))
      (local.set $k (i32.const 8))
      (loop $bit
        (local.set $c
          (select
            (i32.xor (i32.shr_u (local.get $c) (i32.const 1)) (i32.const 0xedb88320))
            (i32.shr_u (local.get $c) (i32.const 1))
            (i32.and (local.get $c) (i32.const 1))))
        (br_if $bit (local.tee $k (i32.sub (local.get $k) (i32.const 1)))))
      (i32.store (i32.shl (local.get $i) (i32.const 2)) (local.get $c))
      (br_if $tabla
        (i32.ne (local.tee $i (i32.add (local.get $i) (i32.const 1))) (i32.const 256))))
    ;; The bytes, one at a time.
    (local.set $c (i32.const -1))
    (local.set $i (i32.const 1024))
    (local.set $largo (i32.add (local.get $largo) (i32.const 1024)))
    (block $fin
      (loop $byte
        (br_if $fin (i32.ge_u (local.get $i) (local.get $largo)))
        (local.set $c
          (i32.xor
            (i32.load
              (i32.shl
                (i32.and (i32.xor (local.get $c) (i32.load8_u (local.get $i))) (i32.const 255))
                (i32.const 2)))
            (i32.shr_u (local.get $c) (i32.const 8))))
        (local.set $i (i32.add (local.get $i) (i32.const 1)))
        (br $byte)))
    (i32.xor (local.get $c) (i32.const -1))))
