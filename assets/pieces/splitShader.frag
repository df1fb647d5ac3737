// Cuts a piece: the picture at the corner value's coordinates, in the shape of the sprite's own texture.
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#endif

uniform sampler2D u_image;
uniform sampler2D u_texture;

varying vec2 v_texCoord;
varying vec4 v_normal1;

void main() {
    gl_FragColor = texture2D(u_texture, v_normal1.xy) * texture2D(u_image, v_texCoord).a;
}
